/*
 * Fixed identity strings. The version comes from the CURVISTA_VERSION build macro.
 */
#include "platform/program_info.h"

#include <QCoreApplication>

QString ProgramName() {
    return QStringLiteral("Curvista");
}

QString ProgramVersion() {
    return QStringLiteral(CURVISTA_VERSION);
}

QString ProgramRevision() {
    // For example, "2.4.17" gives "17". A version without a dot is returned whole.
    return ProgramVersion().section(u'.', -1);
}

QString ProgramLicence() {
    return QCoreApplication::translate("Platform", "本程序按 MIT 许可证发布,不提供任何担保。");
}
