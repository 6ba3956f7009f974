#pragma once

#include <QIcon>
#include <QString>

// The toolbar's pictures, drawn by the program itself at 1x and 2x so that they stay sharp
// on HiDPI screens. Keys are the toolbar keys ("Open", "ZoomIn", "Add1", ...); an unknown key
// gives a plain frame.
QIcon ToolbarIcon(const QString& key);
