#include "support/scripted_dialog_service.h"

ScriptedDialogService::ScriptedDialogService() { InstallDialogService(this); }

ScriptedDialogService::~ScriptedDialogService() { InstallDialogService(nullptr); }

QString ScriptedDialogService::openFileName(const QString& caption, const QString& filter,
                                            const QString&) {
    m_captions.append(caption);
    m_filters.append(filter);
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

QString ScriptedDialogService::saveFileName(const QString& caption, const QString& filter,
                                            const QString&) {
    m_captions.append(caption);
    m_filters.append(filter);
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

std::optional<int> ScriptedDialogService::chooseColour(int currentColour) {
    coloursOffered.append(currentColour);
    return m_colours.isEmpty() ? std::nullopt : m_colours.takeFirst();
}
