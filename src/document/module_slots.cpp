/*
 * Looks up custom functions across the four module slots and provides helpers for function heads
 * and file identity.
 */
#include "document/module_slots.h"

#include <QDir>
#include <QFileInfo>

// Slots are searched from SystemModule upward, and the first exact, case-sensitive name match
// wins, so a system function hides a same-named one in a later slot.
std::optional<expr::CustomFunctionRef> ModuleSlots::findCustomFunction(QStringView name) const {
    for (int m = 0; m < ModuleCount; ++m) {
        const QList<CustomFunction>& functions = m_modules[m];
        for (qsizetype i = 0; i < functions.size(); ++i) {
            if (functions[i].Name == name)
                return expr::CustomFunctionRef{m, int(i + 1), functions[i].ParamCount,
                                               functions[i].BodyCode};
        }
    }
    return std::nullopt;
}

// An empty system or startup path never matches, so without them every path maps to
// ExternalModule.
int ModuleSlots::moduleForPath(const QString& path) const {
    if (!SystemModulePath.isEmpty() && SameFilePath(path, SystemModulePath)) return SystemModule;
    if (!StartupModulePath.isEmpty() && SameFilePath(path, StartupModulePath)) return StartupModule;
    return ExternalModule;
}

// Example: count 3 gives x, y, z; count 0 gives an empty list, and FunctionHead then writes "f[]".
QStringList ParameterLetters(int count) {
    QStringList letters;
    for (int k = 0; k < count; ++k)
        letters.append(QChar(char16_t(u'x' + k)));
    return letters;
}

QString FunctionHead(const QString& name, int paramCount) {
    return name + u'[' + ParameterLetters(paramCount).join(u',') + u']';
}

bool SameFilePath(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}
