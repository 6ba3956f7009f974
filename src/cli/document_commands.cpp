#include "cli/commands.h"
#include "cli/workspace.h"
#include "document/function_list.h"
#include "render/settings_letters.h"

namespace cli {

namespace {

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
    StderrMessages messages;
    Workspace workspace;
    // The letters the user chose, as the window would show them.
    workspace.context.letters = LettersOf(StoredSettings());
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
    StderrMessages messages;
    Workspace workspace;
    if (!workspace.read(positional[0])) return ExitUserError;
    const bool force = options.contains(QStringLiteral("--force"));
    return workspace.write(positional[1], force) ? ExitOk : ExitUserError;
}

}  // namespace cli
