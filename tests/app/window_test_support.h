#pragma once

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>

// What the tests that start the main window share.

// The per-user store and data folder of every test of one program live in one temporary
// folder, set before anything reads them.
inline QTemporaryDir& Home() {
    static QTemporaryDir home;
    return home;
}
inline const bool HomeSet = [] {
    qputenv("XDG_CONFIG_HOME", (Home().path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (Home().path() + QStringLiteral("/data")).toLocal8Bit());
    qunsetenv("AppData");
    return true;
}();

// Runs `answer` on the modal dialog or popup menu that the next command opens. Records
// whether one opened, and closes it if `answer` left it open.
struct ModalAnswer {
    bool opened = false;
    QString name;
    void expect(std::function<void(QWidget*)> answer = {}) {
        QTimer::singleShot(0, [this, answer] {
            QWidget* widget = QApplication::activePopupWidget();
            if (!widget) widget = QApplication::activeModalWidget();
            if (!widget) return;
            opened = true;
            name = widget->objectName();
            if (answer) answer(widget);
            if (widget->isVisible()) widget->close();
        });
    }
};
