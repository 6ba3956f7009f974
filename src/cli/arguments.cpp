/*
 * Reads a subcommand's argument list into named options and positional texts, following an
 * OptionSyntax. With leading options, scanning stops at the first argument not starting with "--",
 * or just after "--". With options anywhere, each argument is classified on its own. Any unknown
 * option or missing value gives nullopt.
 */
#include "cli/arguments.h"

#include "cli/commands.h"
#include "core/number_text.h"

namespace cli {

namespace {

// A lone "-" is positional.
bool looksLikeOption(const QString& arg) {
    return arg.size() > 1 && arg.startsWith(u'-');
}

}  // namespace

std::optional<Arguments> ParseArguments(const QStringList& args, const OptionSyntax& syntax) {
    Arguments result;
    qsizetype i = 0;
    for (; i < args.size(); ++i) {
        QString name = args[i];
        if (!syntax.anywhere) {
            if (name == u"--") {
                // The "--" marker itself is consumed and never becomes positional.
                ++i;
                break;
            }
            // Leading options end at the first argument that is not one: "-x" is an
            // expression, "--x" an option unknown here.
            if (!name.startsWith(u"--")) break;
        }
        if (!looksLikeOption(name)) {
            result.positional.append(name);
            continue;
        }
        std::optional<QString> value;
        // "=" splits only names beginning with "--", so "-o=x" stays whole and fails as an unknown
        // option.
        if (const qsizetype equals = name.indexOf(u'='); name.startsWith(u"--") && equals > 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        if (syntax.withValue.contains(name)) {
            if (!value) {
                // A value option at the very end of the list has nothing to take, so the reading
                // fails.
                if (++i >= args.size()) return std::nullopt;
                value = args[i];
            }
            result.options.insert(name, *value);
        } else if (syntax.flags.contains(name) && !value) {
            result.options.insert(name, QString());
        } else {
            return std::nullopt;
        }
    }
    // This collects the arguments after a break. When options may stand anywhere the loop runs to
    // the end, so nothing is added here.
    result.positional += args.mid(i);
    return result;
}

std::optional<double> OptionNumber(const Arguments& arguments, const QString& name) {
    const QString text = arguments.value(name);
    const std::optional<double> number = NumericTextValue(text);
    if (!number) printError(name + QStringLiteral(" needs a number: ") + text);
    return number;
}

}  // namespace cli
