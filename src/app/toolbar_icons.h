#pragma once

#include <QIcon>
#include <QString>

// The toolbar's pictures, drawn by the program itself at whatever size a screen asks for
// when they are first shown. Keys are the toolbar keys ("Open", "ZoomIn", "Add1", ...); an
// unknown key gives a plain frame.
QIcon ToolbarIcon(const QString& key);
