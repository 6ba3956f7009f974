/*
 * Installs itself for its lifetime and records each message with its flags and caption. It returns
 * queued answers first, then DefaultAnswer(flags) once the queue is empty.
 */
#include "support/scripted_message_service.h"

ScriptedMessageService::ScriptedMessageService() {
    InstallMessageService(this);
}

ScriptedMessageService::~ScriptedMessageService() {
    InstallMessageService(nullptr);
}

QStringList ScriptedMessageService::texts() const {
    QStringList result;
    for (const Shown& s : m_shown)
        result.append(s.text);
    return result;
}

int ScriptedMessageService::showMessage(const QString& text, int flags, const QString& caption) {
    m_shown.append({text, flags, caption});
    return m_answers.isEmpty() ? DefaultAnswer(flags) : m_answers.takeFirst();
}
