#pragma once

#include "core/messages.h"

#include <QList>
#include <QString>

// A message service for tests: installs itself for its lifetime, records every message and
// answers from a queue (the box's default button once the queue is empty).
class ScriptedMessageService : public MessageService {
public:
    struct Shown {
        QString text;
        int flags;
        QString caption;
    };

    ScriptedMessageService();
    ~ScriptedMessageService() override;

    void queueAnswer(int answer) { m_answers.append(answer); }
    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

    int showMessage(const QString& text, int flags, const QString& caption) override;

private:
    QList<int> m_answers;
    QList<Shown> m_shown;
};
