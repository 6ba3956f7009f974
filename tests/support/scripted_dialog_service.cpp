/*
 * Installs itself as the dialog service from construction until destruction. Each file dialog
 * records its caption and filter and takes the next queued answer, and an empty queue returns an
 * empty path. The colour chooser logs the colour it opened with and answers nullopt once its queue
 * is empty.
 */
#include "support/scripted_dialog_service.h"

ScriptedDialogService::ScriptedDialogService() {
    InstallDialogService(this);
}

ScriptedDialogService::~ScriptedDialogService() {
    InstallDialogService(nullptr);
}

QString ScriptedDialogService::openFileName(const QString& caption, const QString& filter,
                                            const QString&) {
    m_captions.append(caption);
    m_filters.append(filter);
    return next().path;
}

QString ScriptedDialogService::saveFileName(const QString& caption, const QString& filter,
                                            const QString&) {
    m_captions.append(caption);
    m_filters.append(filter);
    const Answer answer = next();
    // For a filter such as "Text (*.txt);;All (*)" with index 1, the entry passed on is "All (*)".
    // An index out of range gives an empty string.
    return WithFilterSuffix(answer.path,
                            filter.split(QStringLiteral(";;")).value(answer.filterIndex));
}

ScriptedDialogService::Answer ScriptedDialogService::next() {
    return m_paths.isEmpty() ? Answer() : m_paths.takeFirst();
}

std::optional<int> ScriptedDialogService::chooseColour(int currentColour) {
    coloursOffered.append(currentColour);
    return m_colours.isEmpty() ? std::nullopt : m_colours.takeFirst();
}
