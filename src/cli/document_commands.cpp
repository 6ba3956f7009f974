#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/workspace.h"
#include "document/function_list.h"
#include "render/settings_letters.h"

namespace cli {

// list DOC: the list line of every record of DOC, as the function list shows it.
int runList(const QStringList& args) {
    const auto parsed = ParseArguments(args, OptionsAnywhere({}, {}));
    if (!parsed || parsed->positional.size() != 1) {
        printError(QStringLiteral("usage: curvista-cli list DOC"));
        return ExitUsage;
    }
    StderrMessages messages;
    Workspace workspace;
    // The letters the user chose, as the window would show them.
    workspace.context.letters = LettersOf(StoredSettings());
    if (!workspace.read(parsed->positional[0])) return ExitUserError;
    for (const QString& line : LoadFuncList(workspace.table, workspace.context.letters))
        printLine(line);
    return ExitOk;
}

// convert IN OUT [--force]: reads IN and writes OUT in the form of OUT's extension.
int runConvert(const QStringList& args) {
    const auto parsed = ParseArguments(args, OptionsAnywhere({}, {QStringLiteral("--force")}));
    if (!parsed || parsed->positional.size() != 2) {
        printError(QStringLiteral("usage: curvista-cli convert [--force] IN OUT"));
        return ExitUsage;
    }
    StderrMessages messages;
    Workspace workspace;
    if (!workspace.read(parsed->positional[0])) return ExitUserError;
    const bool force = parsed->has(QStringLiteral("--force"));
    return workspace.write(parsed->positional[1], force) ? ExitOk : ExitUserError;
}

}  // namespace cli
