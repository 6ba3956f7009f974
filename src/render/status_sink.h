#pragma once

#include <QString>

// What the drawing reports to its host while it works. The window shows the texts in
// status panel 1, sets the wait cursor and processes pending window events (so that the
// user can zoom or pan while a long drawing runs); headless hosts may ignore all three.
class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void showStatus(const QString& text) { (void)text; }
    virtual void setWaitCursor(bool waiting) { (void)waiting; }
    virtual void processPendingEvents() {}
};
