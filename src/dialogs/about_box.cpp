/*
 * Builds the about dialog. An icon sits on the left, and on the right a column holds the bold,
 * enlarged title, the description, the licence and the library-version line. An OK button at the
 * bottom right accepts the dialog.
 */
#include "dialogs/about_box.h"

#include "dialogs/controls.h"
#include "platform/program_info.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <boost/version.hpp>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QCoreApplication::translate("AboutBox", "关于 ") + ProgramName());

    auto* icon = MakeControl<QLabel>(this, "picIcon");
    // The SVG icon is rendered to a 64 by 64 pixmap.
    icon->setPixmap(QIcon(QStringLiteral(":/icons/curvista.svg")).pixmap(64, 64));
    auto* title = MakeControl<QLabel>(this, "lblTitle",
                                      ProgramName() + QStringLiteral(" ") + ProgramVersion());
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is one and a half times the label's normal point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);
    auto* description = MakeControl<QLabel>(
        this, "lblDescription",
        QCoreApplication::translate(
            "AboutBox", "绘制函数图像的桌面程序:显函数、参数方程、极坐标、多边形和圆锥曲线。"));
    description->setWordWrap(true);
    auto* licence = MakeControl<QLabel>(this, "lblLicence", ProgramLicence());
    licence->setWordWrap(true);
    auto* versions = MakeControl<QLabel>(this, "lblVersions", LibraryVersions());
    auto* ok =
        MakeControl<QPushButton>(this, "cmdOK", QCoreApplication::translate("AboutBox", "确定"));
    // As the default button, OK is pressed by Enter as well as by a click.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(description);
    text->addWidget(licence);
    text->addWidget(versions);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    // Stretch factor 1 gives the text column all spare width, while the icon stays at its own
    // size, aligned to the top.
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

QString AboutBox::LibraryVersions() {
    // BOOST_VERSION packs major * 100000 + minor * 100 + patch. For example, 108300 splits into 1,
    // 83 and 0 and gives "Boost 1.83.0".
    return QStringLiteral("Qt %1,Boost %2.%3.%4")
        .arg(QString::fromLatin1(qVersion()))
        .arg(BOOST_VERSION / 100000)
        .arg(BOOST_VERSION / 100 % 1000)
        .arg(BOOST_VERSION % 100);
}
