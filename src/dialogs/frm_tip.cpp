/*
 * Builds the tip-of-the-day dialog and the entry point that shows it at startup. The constructor
 * lays out a heading, a selectable word-wrapped label, the startup check box and three buttons,
 * then loads the tips file from the given folder. LoadTips fills the TipCycle, and Step moves
 * through it and refreshes the label through DisplayCurrentTip. The check box writes its state at
 * once to the shared SettingsRecord and to the registry. ShowStartupTips opens the dialog modally,
 * but only when that setting is 1.
 */
#include "dialogs/frm_tip.h"

#include "core/messages.h"
#include "core/program_error.h"
#include "dialogs/controls.h"
#include "settings/registry_access.h"
#include "settings/settings_record.h"
#include "settings/settings_schema.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Label text used when the tips file cannot be read. The file name appears twice, once as the
// missing file and once as the file to create. Each piece is translated separately under the
// "frmTip" context.
QString missingFileText() {
    return QCoreApplication::translate("frmTip", "文件 ") + TipsFileName() +
           QCoreApplication::translate("frmTip", " 没有被找到吗? ") + QStringLiteral("\r\n\r\n") +
           QCoreApplication::translate("frmTip", "创建文本文件名为 ") + TipsFileName() +
           QCoreApplication::translate("frmTip", " 使用记事本每行写一条提示。") +
           QCoreApplication::translate("frmTip", "然后将它存放在应用程序所在的目录");
}

}  // namespace

frmTip::frmTip(SettingsRecord& settings, const QString& appFolder, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QCoreApplication::translate("frmTip", "日积月累"));

    auto* heading = MakeControl<QLabel>(this, "lblHeading",
                                        QCoreApplication::translate("frmTip", "您知道吗..."));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // The heading is 1.3 times the label's default size; for example, 9 pt becomes 11.7 pt.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);

    m_text = MakeControl<QLabel>(this, "lblTipText");
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The minimum size keeps the panel from shrinking to a line when a tip is short or the file is
    // missing.
    m_text->setMinimumSize(360, 140);
    m_text->setFrameShape(QFrame::StyledPanel);
    // The user can select and copy the tip with the mouse but cannot edit it.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_startup =
        MakeControl<QCheckBox>(this, "chkLoadTipsAtStartup",
                               QCoreApplication::translate("frmTip", "在启动时显示提示(&S)"));
    // Only the stored value 1 shows as checked; any other value shows unchecked. The state is set
    // before the connect below, so the initial value does not trigger a registry write.
    m_startup->setChecked(settings.ShowTipsAtStartup == 1);
    connect(m_startup, &QCheckBox::toggled, this, &frmTip::chkLoadTipsAtStartup_Toggled);

    auto* previous = MakeControl<QPushButton>(this, "cmdPrevTip",
                                              QCoreApplication::translate("frmTip", "上一条"));
    auto* next = MakeControl<QPushButton>(this, "cmdNextTip",
                                          QCoreApplication::translate("frmTip", "下一条"));
    auto* ok =
        MakeControl<QPushButton>(this, "cmdOK", QCoreApplication::translate("frmTip", "确定"));
    // Enter triggers OK. With auto-default turned off on the step buttons, Enter still closes the
    // dialog after the user has clicked Previous or Next.
    ok->setDefault(true);
    previous->setAutoDefault(false);
    next->setAutoDefault(false);
    // Whether stepping past either end wraps around is decided by TipCycle::step.
    connect(previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(next, &QPushButton::clicked, this, [this] { Step(1); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startup);
    buttons->addStretch();
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    // Stretch factor 1 gives the tip label all the extra vertical space when the dialog grows.
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    // When loading fails, m_tips stays empty, so Step returns early and the Previous and Next
    // buttons leave the instructions in place.
    if (!LoadTips(appFolder + TipsFileName())) m_text->setText(missingFileText());
}

bool frmTip::LoadTips(const QString& path) {
    // nullopt means the file could not be read; in that case nothing is appended and the label is
    // not touched.
    const std::optional<QStringList> tips = ReadTipsFile(path);
    if (!tips) return false;
    // The tips are appended, so a second call keeps the tips already loaded. Step(1) then shows
    // the tip after the current position.
    m_tips.append(*tips);
    Step(1);
    return true;
}

void frmTip::Step(int by) {
    // With no tips, the label keeps whatever it shows, normally the missing-file text.
    if (m_tips.count() == 0) return;
    m_tips.step(by);
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip() {
    m_text->setText(m_tips.currentTip());
}

void frmTip::chkLoadTipsAtStartup_Toggled(bool checked) {
    // The record is updated before the registry write. If the write throws, the in-memory setting
    // and the check box still hold the new state, and the error is only reported as a warning.
    m_settings.ShowTipsAtStartup = checked ? 1 : 0;
    try {
        // The value name is appended to the settings key path and stored as a DWORD of 0 or 1.
        RegWrite(SettingsKeyPath() + QStringLiteral("ShowTipsAtStartup"),
                 m_settings.ShowTipsAtStartup, RegistryType::Dword);
    } catch (const ProgramError& error) {
        ShowErrorReport(error, MessageFlags::IconExclamation);
    }
}

void ShowStartupTips(SettingsRecord& settings, const QString& appFolder, QWidget* parent) {
    if (settings.ShowTipsAtStartup != 1) return;
    // The dialog lives on the stack and exec blocks until it closes. Check box changes were
    // already saved when they happened, so nothing is read back afterwards.
    frmTip dialog(settings, appFolder, parent);
    dialog.exec();
}
