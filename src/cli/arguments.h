#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The one reading of a subcommand's arguments. Options with a value take the next
// argument (which may begin with "-", as a negative number does) or the text after "=";
// flags take none.
//  - Leading options (compile, eval, calc and the analysis commands): options stand before
//    the positional arguments, which start at the first other argument or after "--",
//    since expressions and values often begin with "-".
//  - Options anywhere (the commands on files): options may stand between the positional
//    arguments.
// An unknown option ("-" and more, outside the positional part of leading options) or one
// whose value is missing makes the whole reading fail: a usage error.
namespace cli {

struct OptionSyntax {
    QStringList withValue;  // "--a", "-o"
    QStringList flags;      // "--force"
    bool anywhere = false;
};

inline OptionSyntax LeadingOptions(const QStringList& withValue) {
    return OptionSyntax{withValue, {}, false};
}
inline OptionSyntax OptionsAnywhere(const QStringList& withValue, const QStringList& flags) {
    return OptionSyntax{withValue, flags, true};
}

struct Arguments {
    QMap<QString, QString> options;  // by name; a flag maps to ""; the last one given wins
    QStringList positional;

    bool has(const QString& name) const { return options.contains(name); }
    QString value(const QString& name, const QString& fallback = {}) const {
        return options.value(name, fallback);
    }
};

std::optional<Arguments> ParseArguments(const QStringList& args, const OptionSyntax& syntax);

// The number an option was given ("--a 2.5"); nullopt after printing "--a needs a number: q"
// when it is not one.
std::optional<double> OptionNumber(const Arguments& arguments, const QString& name);

}  // namespace cli
