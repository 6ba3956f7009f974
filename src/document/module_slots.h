#pragma once

#include "expr/compiler.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// A user-defined function. Parameters are positional: the k-th (from 0) is written with
// the letter "x" + k, so Head reads f[x,y] and Body uses x and y, whatever letters the
// user typed.
struct CustomFunction {
    QString Name;  // lower case
    QString Head;  // Name "[" letters "]"
    int ParamCount = 0;
    QString Body;
    QString BodyCode;  // Body compiled, parameters as placeholders

    bool operator==(const CustomFunction&) const = default;
};

// The four module slots, searched by the compiler in this order; the first function with
// the name wins. Each holds at most MaxFunctions functions.
enum ModuleIndex { SystemModule = 0, StartupModule = 1, EmbeddedModule = 2, ExternalModule = 3 };

class ModuleSlots : public expr::CustomFunctionLookup {
public:
    static constexpr int ModuleCount = 4;
    static constexpr int MaxFunctions = 1024;
    // Calls pass at most three arguments: the fourth placeholder would be "{", the list
    // brace.
    static constexpr int MaxParameters = 3;

    QList<CustomFunction>& module(int index) { return m_modules.at(index); }
    const QList<CustomFunction>& module(int index) const { return m_modules.at(index); }

    // CustomFunctionRef::index is 1-based, as the editor's list shows it.
    std::optional<expr::CustomFunctionRef> findCustomFunction(QStringView name) const override;

    // Which module a file path stands for when a module is written: the system or the
    // startup module when the path is theirs, else the external module.
    int moduleForPath(const QString& path) const;

    int UseExternalModule = 0;  // the next saved document refers to ExternalModulePath
    QString ExternalModulePath;
    int ModuleDirty = 0;  // the external or embedded module changed since read or written
    QString SystemModulePath;
    QString StartupModulePath;

private:
    std::array<QList<CustomFunction>, ModuleCount> m_modules;
};

// The canonical parameter letters x, y, z, ... for a parameter count.
QStringList ParameterLetters(int count);

// Name "[" letters "]" for a function with the given number of parameters.
QString FunctionHead(const QString& name, int paramCount);

// True when the two paths name the same file (absolute, cleaned, case-sensitive: this
// platform's file names are).
bool SameFilePath(const QString& a, const QString& b);
