/*
 * Builds the manual's browser window and routes its links. The three tool buttons drive the
 * QTextBrowser's history, and its availability signals switch them on and off. Automatic link
 * opening is off, so every clicked anchor passes through txtHelp_AnchorClicked. Each change of
 * page retitles the window from the page's own title.
 */
#include "dialogs/frm_help.h"

#include "core/messages.h"
#include "core/shell_service.h"
#include "dialogs/controls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The icon comes from the current style and the text sits beside it. Auto-raise keeps the button
// flat until the mouse is over it.
QToolButton* navigationButton(QWidget* parent, const char* name, const QString& caption,
                              QStyle::StandardPixmap icon) {
    auto* button = MakeControl<QToolButton>(parent, name);
    button->setText(caption);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

frmHelp::frmHelp(const QUrl& home, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QCoreApplication::translate("frmHelp", "帮助"));
    // A maximize button is added and the title bar's "?" button is removed.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    cmdBack = navigationButton(this, "cmdBack", QCoreApplication::translate("frmHelp", "后退(&B)"),
                               QStyle::SP_ArrowBack);
    cmdForward =
        navigationButton(this, "cmdForward", QCoreApplication::translate("frmHelp", "前进(&F)"),
                         QStyle::SP_ArrowForward);
    cmdHome = navigationButton(this, "cmdHome", QCoreApplication::translate("frmHelp", "主页(&H)"),
                               QStyle::SP_DirHomeIcon);
    txtHelp = MakeControl<QTextBrowser>(this, "txtHelp");
    // Links are ours to route: pages of the manual here, everything else to the desktop.
    txtHelp->setOpenLinks(false);

    // Both buttons start disabled because the browser has no history yet; the backwardAvailable
    // and forwardAvailable connections below enable them later.
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    connect(cmdBack, &QToolButton::clicked, txtHelp, &QTextBrowser::backward);
    connect(cmdForward, &QToolButton::clicked, txtHelp, &QTextBrowser::forward);
    connect(cmdHome, &QToolButton::clicked, txtHelp, &QTextBrowser::home);
    connect(txtHelp, &QTextBrowser::backwardAvailable, cmdBack, &QWidget::setEnabled);
    connect(txtHelp, &QTextBrowser::forwardAvailable, cmdForward, &QWidget::setEnabled);
    connect(txtHelp, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { txtHelp_AnchorClicked(link); });
    connect(txtHelp, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = txtHelp->documentTitle();
        setWindowTitle(title.isEmpty() ? QCoreApplication::translate("frmHelp", "帮助") : title);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addWidget(cmdHome);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(txtHelp, 1);
    resize(760, 640);

    // The source is set last, after the connections, so this first load already sets the window
    // title. It also becomes the page that home() returns to.
    txtHelp->setSource(home);
}

void frmHelp::txtHelp_AnchorClicked(const QUrl& link) {
    // Resolving against the current page turns a relative link such as "page.html#part" into a
    // full address; an absolute link comes back unchanged.
    const QUrl target = txtHelp->source().resolved(link);
    // Only file addresses are loaded in the browser. Every other scheme is passed to the shell
    // service.
    if (target.isLocalFile()) {
        txtHelp->setSource(target);
        return;
    }
    if (!ShellOpen(target.toString()))
        ShowMessage(QCoreApplication::translate("frmHelp", "无法打开链接!"),
                    MessageFlags::IconExclamation);
}
