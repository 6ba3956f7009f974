#pragma once

#include "core/dialog_service.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A dialog service for tests: installs itself for its lifetime, answers file dialogs and the
// colour chooser from queues (an empty queue cancels) and records every caption asked. A
// save answer is what the user typed with the filter entry chosen (the first unless told),
// completed as a save dialog completes it.
class ScriptedDialogService : public DialogService {
public:
    ScriptedDialogService();
    ~ScriptedDialogService() override;

    void queuePath(const QString& path, int filterIndex = 0) {
        m_paths.append(Answer{path, filterIndex});
    }
    void queueColour(std::optional<int> colour) { m_colours.append(colour); }
    const QStringList& captions() const { return m_captions; }
    const QStringList& filters() const { return m_filters; }

    QString openFileName(const QString& caption, const QString& filter,
                         const QString& directory) override;
    QString saveFileName(const QString& caption, const QString& filter,
                         const QString& suggestedPath) override;
    std::optional<int> chooseColour(int currentColour) override;

    QList<int> coloursOffered;  // the current colour each chooser opened with

private:
    struct Answer {
        QString path;
        int filterIndex = 0;
    };
    Answer next();

    QList<Answer> m_paths;
    QList<std::optional<int>> m_colours;
    QStringList m_captions;
    QStringList m_filters;
};
