/*
 * Implements the message, dialog and shell services with Qt Widgets. showMessage turns the
 * MessageFlags bits into an icon, a button set and a default button through iconOf and buttonsOf,
 * runs the box modally, and maps the clicked button back to a MessageAnswer with answerOf. The
 * file dialogs and the colour chooser are parented to the active window. The save dialog passes
 * the chosen filter to WithFilterSuffix. The shell service opens existing paths as local files and
 * any other text as user input.
 */
#include "dialogs/qt_services.h"

#include "render/colour.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

// Only the button bits are compared, and any unlisted code gets a single Ok button. The order
// within each list decides which button DefaultButton2 and DefaultButton3 select.
QList<QMessageBox::StandardButton> buttonsOf(int flags) {
    using B = QMessageBox;
    switch (flags & MessageFlags::ButtonMask) {
        case MessageFlags::OkCancel:
            return {B::Ok, B::Cancel};
        case MessageFlags::AbortRetryIgnore:
            return {B::Abort, B::Retry, B::Ignore};
        case MessageFlags::YesNoCancel:
            return {B::Yes, B::No, B::Cancel};
        case MessageFlags::YesNo:
            return {B::Yes, B::No};
        case MessageFlags::RetryCancel:
            return {B::Retry, B::Cancel};
        default:
            return {B::Ok};
    }
}

// Icon bits that match none of the four cases give no icon.
QMessageBox::Icon iconOf(int flags) {
    switch (flags & MessageFlags::IconMask) {
        case MessageFlags::IconCritical:
            return QMessageBox::Critical;
        case MessageFlags::IconQuestion:
            return QMessageBox::Question;
        case MessageFlags::IconExclamation:
            return QMessageBox::Warning;
        case MessageFlags::IconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Any button outside the seven mapped here is answered as Cancel.
int answerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Abort:
            return MessageAnswer::Abort;
        case QMessageBox::Retry:
            return MessageAnswer::Retry;
        case QMessageBox::Ignore:
            return MessageAnswer::Ignore;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            return MessageAnswer::Cancel;
    }
}

}  // namespace

int QtMessageService::showMessage(const QString& text, int flags, const QString& caption) {
    // An empty caption falls back to the program name.
    QMessageBox box(iconOf(flags), caption.isEmpty() ? QStringLiteral("Curvista") : caption, text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    const QList<QMessageBox::StandardButton> buttons = buttonsOf(flags);
    for (const auto button : buttons)
        box.addButton(button);
    // DefaultButton3 is tested first, so it wins if both bits are set. For example, YesNoCancel
    // with DefaultButton2 gives index 1, which is No.
    const int defaultIndex = (flags & MessageFlags::DefaultButton3)   ? 2
                             : (flags & MessageFlags::DefaultButton2) ? 1
                                                                      : 0;
    // buttonsOf always returns at least one button, so first() is valid. An index past the list,
    // such as DefaultButton3 with OkCancel, falls back to the first button.
    box.setDefaultButton(buttons.value(defaultIndex, buttons.first()));
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    // Closing the box without a button counts as its escape answer.
    return clicked == QMessageBox::NoButton ? DefaultAnswer(flags & MessageFlags::ButtonMask)
                                            : answerOf(clicked);
}

QString QtDialogService::openFileName(const QString& caption, const QString& filter,
                                      const QString& directory) {
    // Qt returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, directory, filter);
}

QString QtDialogService::saveFileName(const QString& caption, const QString& filter,
                                      const QString& suggestedPath) {
    // Receives the filter the user picked, so that WithFilterSuffix can combine it with the
    // returned path. A cancelled dialog gives an empty path.
    QString chosenFilter;
    const QString path =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggestedPath, filter,
                                     &chosenFilter, QFileDialog::DontConfirmOverwrite);
    return WithFilterSuffix(path, chosenFilter);
}

std::optional<int> QtDialogService::chooseColour(int currentColour) {
    // The custom colours of QColorDialog live for the whole run, as the chooser's set does.
    const QColor chosen =
        QColorDialog::getColor(ColourToQColor(currentColour), QApplication::activeWindow());
    // An invalid colour means the chooser was cancelled; nullopt tells the caller to keep the
    // current colour.
    if (!chosen.isValid()) return std::nullopt;
    return QColorToColour(chosen);
}

bool QtShellService::open(const QString& target) {
    // An empty target is refused before any URL is built.
    if (target.isEmpty()) return false;
    // An existing path is always opened as a local file, even if its text could parse as a URL.
    // Any other text goes through fromUserInput, which turns something like a web address into a
    // URL.
    const QUrl url =
        QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
    return QDesktopServices::openUrl(url);
}
