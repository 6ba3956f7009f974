#pragma once

#include <QWidget>

#include <utility>

// Every control of a dialog is created through this helper with its fixed object name, so
// that tests and the dialog's own code find it by that name.
template <typename T, typename... Args>
T* MakeControl(QWidget* parent, const char* objectName, Args&&... args) {
    T* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(objectName));
    return control;
}

// Twips (1/1440 inch) to device-independent pixels: 15 twips a pixel at 96 dpi.
constexpr int TwipsToPixels(int twips) {
    return (twips + 7) / 15;
}
