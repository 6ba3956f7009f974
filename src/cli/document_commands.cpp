#include "cli/commands.h"
#include "core/messages.h"
#include "document/document_io.h"
#include "document/folders.h"
#include "document/function_list.h"
#include "settings/settings_io.h"

namespace cli {

namespace {

// Messages go to stderr; questions get their default answer, except the overwrite
// question, which --force answers Yes and which is otherwise declined.
class CliMessageService : public MessageService {
public:
    explicit CliMessageService(bool force) : m_force(force) { InstallMessageService(this); }
    ~CliMessageService() override { InstallMessageService(nullptr); }

    int showMessage(const QString& text, int flags, const QString& caption) override {
        if (text == OverwriteQuestion) {
            if (m_force) return MessageAnswer::Yes;
            printError(text);
            return MessageAnswer::No;
        }
        printError(caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
        return DefaultAnswer(flags);
    }

private:
    bool m_force;
};

// The state a run of the program starts with: the system and the startup modules loaded,
// the table empty.
struct Workspace {
    FunctionTable table;
    ModuleSlots modules;
    DocumentContext context{table, modules};

    Workspace() {
        modules.SystemModulePath = SystemModulePath(AppFolder());
        modules.StartupModulePath = StartupModulePath(UserDataFolder());
        ReadDocument(modules.SystemModulePath, ReadSystem, context);
        ReadDocument(modules.StartupModulePath, ReadStartup, context);
        modules.UseExternalModule = 0;
        modules.ModuleDirty = 0;
        table.FunctionsDirty = 0;
    }

    // The letters the user chose, as the window would show them (defaults when none are
    // stored; a missing store is not reset from the command line).
    void useStoredLetters() {
        SettingsRecord settings;
        LoadSettings(settings, SettingsHooks{}, true);
        DisplayLetters& letters = context.letters;
        letters.LetterX = settings.LetterX;
        letters.LetterY = settings.LetterY;
        letters.LetterA = settings.LetterA;
        letters.LetterRho = settings.LetterRho;
        letters.LetterTheta = settings.LetterTheta;
    }

    bool read(const QString& path) {
        if (ReadDocument(path, ReadExternal, context)) return true;
        printError(QStringLiteral("打开文件失败!"));
        return false;
    }
};

// Splits the arguments into options (anywhere) and positional arguments.
bool parseArguments(const QStringList& args, const QStringList& allowedOptions,
                    QStringList& options, QStringList& positional) {
    for (const QString& arg : args) {
        if (arg.startsWith(QStringLiteral("--"))) {
            if (!allowedOptions.contains(arg)) return false;
            options.append(arg);
        } else {
            positional.append(arg);
        }
    }
    return true;
}

}  // namespace

// list DOC: the list line of every record of DOC, as the function list shows it.
int runList(const QStringList& args) {
    QStringList options, positional;
    if (!parseArguments(args, {}, options, positional) || positional.size() != 1) {
        printError(QStringLiteral("usage: curvista-cli list DOC"));
        return ExitUsage;
    }
    CliMessageService messages(false);
    Workspace workspace;
    workspace.useStoredLetters();
    if (!workspace.read(positional[0])) return ExitUserError;
    for (const QString& line : LoadFuncList(workspace.table, workspace.context.letters))
        printLine(line);
    return ExitOk;
}

// convert IN OUT [--force]: reads IN and writes OUT in the form of OUT's extension.
int runConvert(const QStringList& args) {
    QStringList options, positional;
    if (!parseArguments(args, {QStringLiteral("--force")}, options, positional) ||
        positional.size() != 2) {
        printError(QStringLiteral("usage: curvista-cli convert [--force] IN OUT"));
        return ExitUsage;
    }
    CliMessageService messages(options.contains(QStringLiteral("--force")));
    Workspace workspace;
    if (!workspace.read(positional[0])) return ExitUserError;
    return WriteDocument(positional[1], workspace.context) ? ExitOk : ExitUserError;
}

}  // namespace cli
