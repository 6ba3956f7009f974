/*
 * Compiles infix expression text into comma-separated postfix code. CheckBrackets lower-cases the
 * text and matches its brackets. A Compilation then walks the characters through a state machine,
 * stacks operators and emits values and operators as tokens. Each bracket group is compiled by a
 * nested Compilation that shares the CompilerState, and a function call expands inline: its
 * compiled arguments replace the placeholder letters of the function's template. A failure returns
 * a 1-based position in the compiled text.
 */
#include "expr/compiler.h"

#include "core/number_text.h"
#include "expr/builtin_table.h"
#include "expr/text_routines.h"

#include <QCoreApplication>

#include <vector>

namespace expr {

namespace {

// The failure texts, in the interface's language once a translator is installed.
QString unpairedText() {
    return QCoreApplication::translate("Expression", "括号不配对");
}
QString illegalText() {
    return QCoreApplication::translate("Expression", "非法字符");
}
QString tooLongText() {
    return QCoreApplication::translate("Expression", "表达式太长");
}
// An expanded code longer than this is refused: nested calls of custom functions that use
// a parameter more than once grow the code exponentially.
constexpr qsizetype kMaxCodeLength = qsizetype(1) << 24;
// Deepest bracket nesting accepted, both by CheckBrackets and inside a group; one more opener
// fails as unpaired.
constexpr int kMaxOpenBrackets = 1024;

bool isBlank(char16_t c) {
    return (c >= 9 && c <= 13) || c == 32 || c == 133 || c == 160 || c == 5760 ||
           (c >= 8192 && c <= 8202) || c == 8232 || c == 8233 || c == 8239 || c == 8287 ||
           c == 12288;
}

bool isOpener(char16_t c) {
    return c == u'(' || c == u'[' || c == u'{';
}
bool isCloser(char16_t c) {
    return c == u')' || c == u']' || c == u'}';
}

char16_t closerOf(char16_t opener) {
    return opener == u'(' ? u')' : opener == u'[' ? u']' : u'}';
}

// Argument k of a function template is the letter x + k, so x, y, z for the first three; variable
// k is written as the same letter, so variable 0 appears as x in the examples below.
QChar placeholder(int k) {
    return QChar(char16_t(u'x' + k));
}

// The operators that stop the popping when `op` is pushed (the looser ones).
bool stopsPopping(QChar top, QChar op) {
    const char16_t t = top.unicode();
    // From loosest to tightest the levels are + and -, then %, then \, then * and /, then ^; an
    // operator pops every stacked operator at its own level or tighter, so 2^3^2 compiles to
    // 2,3,^,2,^.
    switch (op.unicode()) {
        case u'%':
            return t == u'+' || t == u'-';
        case u'\\':
            return t == u'+' || t == u'-' || t == u'%';
        case u'*':
        case u'/':
            return t == u'+' || t == u'-' || t == u'%' || t == u'\\';
        case u'^':
            return t == u'+' || t == u'-' || t == u'%' || t == u'\\' || t == u'*' || t == u'/';
        default:
            return false;  // "+" and "-" pop everything
    }
}

// Maps the Unicode minus, times and division signs and the division slash to the ASCII operators
// used in the code.
QChar canonicalOperator(char16_t c) {
    switch (c) {
        case u'\u2212':
            return u'-';
        case u'\u00D7':
            return u'*';
        case u'\u00F7':
        case u'\u2215':
            return u'/';
        default:
            return QChar(c);
    }
}

bool isAdditive(char16_t c) {
    return c == u'+' || c == u'-' || c == u'\u2212';
}
bool isMultiplicative(char16_t c) {
    return c == u'*' || c == u'/' || c == u'\u00D7' || c == u'\u00F7' || c == u'\u2215' ||
           c == u'^' || c == u'%' || c == u'\\';
}

// Compiles lower-cased, bracket-checked text; one instance per nesting level.
class Compilation {
public:
    Compilation(QStringView text, CompilerState& state) : m_text(text), m_inputs(state) {}

    // 0 or the 1-based error position; LastErrorText is set by the caller on failure
    // unless m_errorText names a more specific failure.
    int run(QString& code);
    QString errorText() const { return m_errorText.isEmpty() ? illegalText() : m_errorText; }

private:
    // Start is the beginning or the point after a top-level comma. AfterNumber means digits are
    // collecting. AfterValue follows a constant or variable, AfterOperator follows an operator or
    // a leading minus, and AfterFunctionName allows only '['.
    enum class State {
        Start,
        AfterNumber,
        AfterValue,
        AfterOperator,
        AfterFunctionName,
        AfterGroup
    };

    void emitToken(QStringView token) {
        m_out += u',';
        m_out += token;
    }
    void flush();
    void popAll();
    void pushOperator(QChar op);
    void implicitMultiplication();
    void unaryMinusEmission();
    int closeGroup(int p, char16_t closer);
    int compileInner(QStringView inner, int basePosition, QString& code);
    int resolveName(const QString& name, int p);
    bool fits(qsizetype extra) const { return m_out.size() + extra <= kMaxCodeLength; }

    QStringView m_text;
    CompilerState& m_inputs;
    QString m_errorText;  // empty: an illegal character

    State m_state = State::Start;
    std::vector<QChar> m_operators;
    // Code so far, with a comma before every token; run drops the first comma.
    QString m_out;
    // The number being read, or the token of the last value, until flush emits it.
    QString m_buffer;
    // Set by a leading minus: a following digit, name or '(' then emits 0 and stacks '-', so -2^2
    // compiles to 0,2,2,^,- and gives -4.
    bool m_negPending = false;
    bool m_dotSeen = false;

    // The open bracket group, while its content is being collected.
    int m_depth = 0;
    // The opener that took m_depth from 0 to 1; brackets nested inside the group only change the
    // depth.
    char16_t m_opener = 0;
    int m_openPosition = 0;
    qsizetype m_contentStart = 0;  // 0-based index where the current argument starts
    QString m_template;
    int m_argCount = 0;
    std::vector<QStringView> m_args;
    std::vector<int> m_argPositions;  // position of the bracket or comma before each argument
};

// Any number whose LeadingNumber is 0 is emitted as plain 0, so a spelling such as 0.00 leaves no
// trace in the code.
void Compilation::flush() {
    if (m_state == State::AfterNumber) {
        const QString number = m_buffer.trimmed();
        emitToken(LeadingNumber(number) == 0 ? QStringView(u"0") : QStringView(number));
        m_dotSeen = false;
        m_negPending = false;
    } else if (m_state == State::AfterValue) {
        emitToken(m_buffer);
    }
}

void Compilation::popAll() {
    while (!m_operators.empty()) {
        emitToken(QStringView(&m_operators.back(), 1));
        m_operators.pop_back();
    }
}

void Compilation::pushOperator(QChar op) {
    while (!m_operators.empty() && !stopsPopping(m_operators.back(), op)) {
        emitToken(QStringView(&m_operators.back(), 1));
        m_operators.pop_back();
    }
    m_operators.push_back(op);
}

// Pushes '*' without popping, so the implied product binds tighter than any stacked operator: 2^3x
// compiles to 2,3,x,*,^.
void Compilation::implicitMultiplication() {
    if (m_state == State::AfterNumber || m_state == State::AfterValue) flush();
    m_operators.push_back(u'*');
    m_state = State::AfterOperator;
}

void Compilation::unaryMinusEmission() {
    if (m_state != State::AfterOperator || !m_negPending) return;
    emitToken(u"0");
    m_operators.push_back(u'-');
}

// The nested instance has its own stack and output. Its content starts right after basePosition,
// so its 1-based error r maps to basePosition + r: in (1+*) the nested error 3 becomes 4, the '*'.
int Compilation::compileInner(QStringView inner, int basePosition, QString& code) {
    Compilation nested(inner, m_inputs);
    const int r = nested.run(code);
    if (r != 0) {
        m_errorText = nested.errorText();
        return basePosition + r;
    }
    return 0;
}

// p is the 1-based position of the closer, so p - 1 is its 0-based index and the content lies
// between m_contentStart and it.
int Compilation::closeGroup(int p, char16_t closer) {
    const QStringView content = m_text.mid(m_contentStart, (p - 1) - m_contentStart);
    m_depth = 0;
    if (closer != closerOf(m_opener)) return p;  // only without a bracket check first
    QString compiled;
    if (m_opener == u'(') {
        if (content.isEmpty()) return p;
        if (const int r = compileInner(content, m_openPosition, compiled)) return r;
        if (!fits(compiled.size() + 1)) return m_errorText = tooLongText(), p;
        emitToken(compiled);
    } else if (m_opener == u'{') {
        if (const int r = compileInner(content, m_openPosition, compiled)) return r;
        if (!fits(compiled.size() + 4)) return m_errorText = tooLongText(), p;
        emitToken(u"{");
        emitToken(compiled);
        emitToken(u"}");
    } else {
        if (content.isEmpty()) return p;
        m_args.push_back(content);
        if (int(m_args.size()) < m_argCount) return p;
        QStringList sources, replacements;
        qsizetype expandedLength = m_template.size();
        for (int k = 0; k < m_argCount; ++k) {
            if (const int r = compileInner(m_args[k], m_argPositions[k], compiled)) return r;
            sources.append(placeholder(k));
            const qsizetype uses = CountOccurrences(m_template, sources.last());
            // Each use of a placeholder gives way to its code and adds that code's length less
            // one: a template of 5 characters with one use of an argument whose code has 5
            // characters is bounded at 9.
            expandedLength += uses * (compiled.size() - 1);
            replacements.append(compiled);
        }
        // An upper bound of the expansion (the count includes letters inside longer names),
        // taken before building it so that a runaway expansion costs nothing.
        if (!fits(expandedLength + 1)) return m_errorText = tooLongText(), p;
        emitToken(RenameLetters(m_template, sources, replacements));
        m_args.clear();
        m_argPositions.clear();
    }
    m_state = State::AfterGroup;
    return 0;
}

// Lookup order is constants, then LetterA (emitted as a), then variables, built-ins and custom
// functions. A built-in therefore hides a custom function of the same name, and an unknown or
// empty name fails at p.
int Compilation::resolveName(const QString& name, int p) {
    if (name.isEmpty()) return p;
    if (IsConstantName(name)) {
        // π and ° are spelled pi and deg in the code; e, pi and rnd stay as they are.
        m_buffer = name == u"π"   ? QStringLiteral("pi")
                   : name == u"°" ? QStringLiteral("deg")
                                  : name;
        m_state = State::AfterValue;
        return 0;
    }
    if (name == m_inputs.LetterA) {
        m_buffer = QStringLiteral("a");
        m_state = State::AfterValue;
        return 0;
    }
    const qsizetype variable = m_inputs.VariableNames.indexOf(name);
    if (variable >= 0) {
        m_buffer = placeholder(int(variable));
        m_state = State::AfterValue;
        return 0;
    }
    if (const int slot = FindBuiltinFunction(name)) {
        m_argCount = BuiltinFunctionTable()[slot].ArgCount;
        m_template.clear();
        // A built-in's template is its placeholders followed by its name, so the two-argument bc
        // gives x,y,bc.
        for (int k = 0; k < m_argCount; ++k)
            m_template += placeholder(k) + QStringLiteral(",");
        m_template += name;
    } else if (const auto custom = m_inputs.customFunctions
                                       ? m_inputs.customFunctions->findCustomFunction(name)
                                       : std::nullopt) {
        m_argCount = custom->paramCount;
        m_template = custom->code;
    } else {
        return p;
    }
    m_buffer.clear();
    m_state = State::AfterFunctionName;
    return 0;
}

// While m_depth > 0, characters only move the bracket depth or split arguments at commas; the
// group is compiled when its closer arrives.
int Compilation::run(QString& code) {
    const int length = int(m_text.size());
    for (int p = 1; p <= length; ++p) {
        const char16_t c = m_text[p - 1].unicode();

        if (m_depth > 0) {
            if (isOpener(c)) {
                if (++m_depth > kMaxOpenBrackets) return m_errorText = unpairedText(), p;
            } else if (isCloser(c)) {
                if (m_depth > 1) {
                    --m_depth;
                } else if (const int error = closeGroup(p, c)) {
                    return error;
                }
            } else if (c == u',' && m_depth == 1) {
                // A comma directly in () fails; in [] it ends an argument, and one argument too
                // many fails at its comma; in {} it stays in the content.
                if (m_opener == u'(') return p;
                if (m_opener == u'[') {
                    m_args.push_back(m_text.mid(m_contentStart, (p - 1) - m_contentStart));
                    if (int(m_args.size()) > m_argCount - 1) return p;
                    m_argPositions.push_back(p);
                    m_contentStart = p;
                }
            }
            continue;
        }

        if (isBlank(c)) continue;

        // + and - pop the whole stack, since every operator is at least as tight, so 1-2-3
        // compiles to 1,2,-,3,-.
        if (isAdditive(c)) {
            m_negPending = false;
            switch (m_state) {
                case State::AfterNumber:
                case State::AfterValue:
                case State::AfterGroup:
                    flush();
                    popAll();
                    m_operators.push_back(canonicalOperator(c));
                    m_state = State::AfterOperator;
                    break;
                // Only a minus at Start is accepted as a sign; after another operator any sign
                // fails, so 2*-3 fails at the '-'.
                case State::Start:
                    if (c == u'+') return p;
                    m_negPending = true;
                    m_buffer = QStringLiteral("-");
                    m_state = State::AfterOperator;
                    break;
                default:
                    return p;
            }
        } else if (isMultiplicative(c)) {
            if (m_state != State::AfterNumber && m_state != State::AfterValue &&
                m_state != State::AfterGroup)
                return p;
            flush();
            pushOperator(canonicalOperator(c));
            m_state = State::AfterOperator;
            m_negPending = false;
        } else if (c >= u'0' && c <= u'9') {
            switch (m_state) {
                case State::Start:
                case State::AfterNumber:
                    m_buffer += QChar(c);
                    break;
                case State::AfterOperator:
                    unaryMinusEmission();
                    m_buffer = QChar(c);
                    break;
                // After a group a digit starts a product: (x)2 compiles to x,2,*.
                case State::AfterGroup:
                    implicitMultiplication();
                    m_buffer = QChar(c);
                    break;
                default:
                    return p;
            }
            m_state = State::AfterNumber;
        } else if (c == u'.') {
            if (m_dotSeen) return p;
            m_dotSeen = true;
            switch (m_state) {
                case State::Start:
                case State::AfterNumber:
                    m_buffer += u'.';
                    break;
                case State::AfterOperator:
                    m_buffer = m_negPending ? QStringLiteral("-0.") : QStringLiteral("0.");
                    break;
                case State::AfterGroup:
                    implicitMultiplication();
                    m_buffer = QStringLiteral("0.");
                    break;
                default:
                    return p;
            }
            m_state = State::AfterNumber;
        } else if (isOpener(c)) {
            if (c == u'(') {
                // Functions take [ ], so '(' after a function name fails; after a value '('
                // multiplies, so 2(x) compiles to 2,x,*.
                if (m_state == State::AfterFunctionName) return p;
                if (m_state == State::AfterNumber || m_state == State::AfterValue ||
                    m_state == State::AfterGroup)
                    implicitMultiplication();
                else
                    unaryMinusEmission();
            } else if (c == u'[' && m_state != State::AfterFunctionName) {
                return p;
            } else if (c == u'{' && m_state != State::Start) {
                return p;
            }
            m_depth = 1;
            m_opener = c;
            m_openPosition = p;
            m_contentStart = p;
            m_buffer.clear();
            m_args.clear();
            m_argPositions.assign(1, p);
        } else if (isCloser(c)) {
            return m_errorText = unpairedText(), p;  // only without a bracket check first
        } else if (c == u',') {
            // A top-level comma ends one item: its value and operators are emitted and scanning
            // restarts at Start, so 1,2+3 compiles to 1,2,3,+.
            if (m_state == State::AfterNumber || m_state == State::AfterValue ||
                m_state == State::AfterGroup) {
                flush();
                popAll();
            }
            m_operators.clear();
            m_buffer.clear();
            m_state = State::Start;
        } else {
            // ReadIdentifier reads the whole name starting at p. A name right after a function
            // name fails, and a name after a value multiplies, so 2x compiles to 2,x,*.
            const QString name = ReadIdentifier(m_text, p);
            if (m_state == State::AfterFunctionName) return p;
            if (m_state == State::AfterNumber || m_state == State::AfterValue ||
                m_state == State::AfterGroup)
                implicitMultiplication();
            else
                unaryMinusEmission();
            if (const int error = resolveName(name, p)) return error;
            p += int(name.size()) - 1;
        }
        if (!fits(0)) return m_errorText = tooLongText(), p;
    }

    if (m_depth > 0) return m_errorText = unpairedText(), length + 1;
    // Text that ends in an operator or a function name fails at length + 1 with the default
    // illegal-character text.
    if (m_state == State::AfterOperator || m_state == State::AfterFunctionName) return length + 1;
    if (m_state == State::AfterNumber || m_state == State::AfterValue)
        emitToken(m_buffer.trimmed());
    popAll();
    code = m_out.mid(1);
    return 0;
}

}  // namespace

// Lower-cases text in place, then matches brackets with a stack. A failure sets LastErrorText and
// returns a 1-based position: a closer with the wrong opener (2 for "(]"), an opener beyond 1024
// open ones, or length + 1 when one stays open (3 for "((").
int CheckBrackets(QString& text, CompilerState& state) {
    text = LowerCaseExpression(text);
    std::vector<char16_t> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (isOpener(c)) {
            if (open.size() == kMaxOpenBrackets) {
                state.LastErrorText = unpairedText();
                return int(i + 1);
            }
            open.push_back(c);
        } else if (isCloser(c)) {
            if (open.empty() || closerOf(open.back()) != c) {
                state.LastErrorText = unpairedText();
                return int(i + 1);
            }
            open.pop_back();
        }
    }
    if (open.empty()) return 0;
    state.LastErrorText = unpairedText();
    return int(text.size() + 1);
}

// Lower-cases again, so the text need not come from CheckBrackets; code is written only on
// success.
int CompileExpression(QStringView text, QString& code, CompilerState& state) {
    const QString lowered = LowerCaseExpression(text);
    Compilation compilation(lowered, state);
    QString compiled;
    const int result = compilation.run(compiled);
    if (result != 0) {
        state.LastErrorText = compilation.errorText();
        return result;
    }
    code = compiled;
    return 0;
}

int CheckAndCompile(const QString& text, QString& code, CompilerState& state) {
    QString checked = text;
    if (const int result = CheckBrackets(checked, state)) return result;
    return CompileExpression(checked, code, state);
}

bool IsConstantName(QStringView name) {
    return name == u"e" || name == u"pi" || name == u"π" || name == u"rnd" || name == u"°";
}

// Accepts a single lower-case identifier character that is not a constant, so e is refused.
bool IsUsableLetter(QStringView letter) {
    return letter.size() == 1 && IsIdentifier(letter) && LowerCaseExpression(letter) == letter &&
           !IsConstantName(letter);
}

// Lower-cases name in place. A built-in gives "1,slot"; a custom function gives "2,module,index"
// for modules 0 and 1, and "3,module % 2,index" above them, so module 3 with index 5 gives
// "3,1,5"; anything else gives "0".
QString ClassifyName(QString& name, const CustomFunctionLookup* customFunctions) {
    name = LowerCaseExpression(name);
    if (const int slot = FindBuiltinFunction(name))
        return QStringLiteral("1,") + QString::number(slot);
    if (customFunctions && !name.isEmpty()) {
        if (const auto found = customFunctions->findCustomFunction(name)) {
            const int pair = found->module < 2 ? 2 : 3;
            return QString::number(pair) + u',' + QString::number(found->module % 2) + u',' +
                   QString::number(found->index);
        }
    }
    return QStringLiteral("0");
}

}  // namespace expr
