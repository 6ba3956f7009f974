/*
 * Tracks the watched line edit that last received focus through an event filter; watch installs
 * the filter and makes the first box watched the initial target.
 */
#include "dialogs/greek_target.h"

#include <QEvent>

void GreekLetterTarget::watch(QLineEdit* box) {
    box->installEventFilter(this);
    if (!m_target) m_target = box;
}

bool GreekLetterTarget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) m_target = box;
    return QObject::eventFilter(watched, event);
}
