/*
 * Turns a comma-separated code into one Instruction per meaningful token and runs those
 * instructions on the reference stack machine. It also prints the block program in readable form.
 * fromTokens keeps one constant pool, in which each distinct bit pattern has one index. Push
 * instructions refer to that pool, and so do the rows that lower() lays out. lower() has to run
 * after m_code is filled, because the block steps, m_rows and m_blockCapable all come from it.
 * evaluate() rebuilds its stack on every call; the only member it writes is m_lastFault.
 */
#include "expr/program.h"

#include "core/constants.h"
#include "core/error_table.h"
#include "core/number_text.h"
#include "expr/builtin_functions.h"
#include "expr/builtin_table.h"
#include "expr/operations.h"
#include "expr/program_steps.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <random>

namespace expr {

namespace {

constexpr int kStackSlots = 1025;  // slots 0..1024, slot 0 holds 0 and is never pushed to

// Only the operators Add through Pow reach this function, so the default branch is Pow.
double binary(Op op, double a, double b) {
    switch (op) {
        case Op::Add:
            return a + b;
        case Op::Sub:
            return a - b;
        case Op::Mul:
            return a * b;
        case Op::Div:
            return ops::divide(a, b);
        case Op::IntDiv:
            return ops::integerDivide(a, b);
        case Op::Mod:
            return ops::remainder(a, b);
        default:
            return ops::power(a, b);
    }
}

// Turns the infinity or NaN left in the final value into the program's undefined marker.
double finiteOrUndefined(double value) {
    return std::isfinite(value) ? value : UndefinedValue;
}

}  // namespace

// Lowers the empty program, which has only constant 0, so even a default Program has block rows
// and evaluates to 0.
Program::Program() {
    lower();
}
Program::~Program() = default;
Program::Program(const Program& other) = default;
Program& Program::operator=(const Program& other) = default;
Program::Program(Program&&) noexcept = default;
Program& Program::operator=(Program&&) noexcept = default;

Program Program::fromCode(QStringView code) {
    QStringList tokens;
    for (const QStringView token : code.split(u','))
        tokens.append(token.toString());
    return fromTokens(tokens);
}

Program Program::fromTokens(const QStringList& tokens) {
    Program program;
    program.m_constants.clear();
    // Compares bits rather than values. This way NaN, such as kFail, finds its own earlier slot,
    // and 0.0 and -0.0 keep separate slots.
    auto constant = [&program](double value) {
        for (std::size_t k = 0; k < program.m_constants.size(); ++k)
            if (std::memcmp(&program.m_constants[k], &value, sizeof value) == 0) return int(k);
        program.m_constants.push_back(value);
        return int(program.m_constants.size() - 1);
    };
    // Index 0 must hold 0.0, because the lowering starts its stack with an entry on row 0 whose
    // value is 0.
    constant(0.0);  // slot 0 of the value stack
    for (const QString& token : tokens) {
        Instruction in{Op::Push, 0};
        // Numeric text is tested before any name, so a token that parses as a number is never
        // taken for a built-in.
        if (IsNumericText(token)) {
            // A literal too large for a double cannot be a value: the point is undefined.
            const auto value = NumericTextValue(token);
            in = value ? Instruction{Op::Push, constant(*value)}
                       : Instruction{Op::Fail, constant(ops::kFail)};
        } else if (token.isEmpty()) {
            // Empty tokens come from ",," or from fromCode(""), whose one empty token gives the
            // empty program.
            continue;
        } else if (token == u"{") {
            // List markers are ordinary pushed constants near the lowest double; the list rule
            // finds them by exact equality.
            in.index = constant(ops::kListStart);
        } else if (token == u"}") {
            in.index = constant(ops::kListEnd);
        } else if (token == u"x") {
            in.op = Op::PushX;
        } else if (token == u"pi") {
            in.index = constant(3.14159265358979);
        } else if (token == u"e") {
            in.index = constant(2.71828182845905);
        } else if (token == u"deg") {
            in.index = constant(0.0174532925199433);
        } else if (token == u"rnd") {
            in.op = Op::PushRnd;
        } else if (token == u"a") {
            in.op = Op::PushA;
        } else if (token.size() == 1 && QStringView(u"+-*/\\%^").contains(token[0])) {
            static constexpr Op byChar[] = {Op::Add,    Op::Sub, Op::Mul, Op::Div,
                                            Op::IntDiv, Op::Mod, Op::Pow};
            in.op = byChar[QStringView(u"+-*/\\%^").indexOf(token[0])];
        } else if (const int slot = FindBuiltinFunction(token)) {
            in = {Op::Call, slot};
        } else {
            continue;  // tokens without a meaning do nothing
        }
        program.m_code.push_back(in);
    }
    // This replaces the lowering done by the default constructor, which was made for an empty
    // m_code.
    program.lower();
    return program;
}

double Program::evaluate(double x, double a) const {
    // The fault number is reset on every call, so lastFault() describes only the latest
    // evaluation.
    m_lastFault = 0;
    std::array<double, kStackSlots> stack;
    stack[0] = 0.0;
    int top = 0;
    // A fault makes the whole evaluation 0 and records error 9.
    auto fault = [this] {
        m_lastFault = ErrorNumber::SubscriptOutOfRange;
        return 0.0;
    };
    for (const Instruction& in : m_code) {
        double value = 0.0;
        switch (in.op) {
            case Op::Push:
                value = m_constants[in.index];
                break;
            case Op::PushX:
                value = x;
                break;
            case Op::PushA:
                value = a;
                break;
            case Op::PushRnd:
                value = NextRandom();
                break;
            case Op::Fail:
                // A literal that was out of range makes the point undefined at once, and the
                // tokens after it are never run.
                return UndefinedValue;
            case Op::Call: {
                const BuiltinRoutine& routine = RoutineOfBuiltin(in.index);
                double r = 0.0;
                switch (routine.kind) {
                    case BuiltinRoutine::Kind::Unary:
                        // A unary call replaces the top in place. With nothing pushed it works on
                        // the 0 in slot 0 and writes its result there.
                        r = routine.unary(stack[top]);
                        break;
                    case BuiltinRoutine::Kind::Binary:
                        // Slot 0 can serve as a left operand. For "5,-", top goes from 1 to 0 and
                        // the result is 0 − 5 = −5.
                        if (top < 1) return fault();
                        --top;
                        r = routine.binary(stack[top], stack[top + 1]);
                        break;
                    case BuiltinRoutine::Kind::Ternary:
                        if (top < 2) return fault();
                        top -= 2;
                        r = routine.ternary(stack[top], stack[top + 1], stack[top + 2]);
                        break;
                    default: {
                        // If the top is not the end marker, the list call does nothing and the
                        // stack is left unchanged.
                        if (stack[top] != ops::kListEnd) continue;
                        int start = top - 1;
                        // The scan goes down to slot 0, which holds 0 and never matches, so a
                        // missing start marker ends at −1 and faults.
                        while (start >= 0 && stack[start] != ops::kListStart)
                            --start;
                        if (start < 0) return fault();
                        ops::ListExtreme extreme(routine.kind == BuiltinRoutine::Kind::ListMax);
                        // Takes the values in popping order. For "{,3,7,},max" the stack is
                        // [0,S,3,7,E] and top is 4. The loop takes 7, then 3, and the result 7
                        // overwrites the start slot, leaving top at 1. An empty list gives the
                        // starting bound.
                        for (int k = top - 1; k > start; --k)
                            extreme.take(stack[k]);
                        top = start;
                        r = extreme.best;
                    }
                }
                if (!std::isfinite(r)) return UndefinedValue;
                stack[top] = r;
                continue;
            }
            default: {
                if (top < 1) return fault();
                --top;
                const double r = binary(in.op, stack[top], stack[top + 1]);
                if (!std::isfinite(r)) return UndefinedValue;
                stack[top] = r;
                continue;
            }
        }
        // Pushes fill slots 1 to 1024. The push that would need slot 1025 faults.
        if (top == kStackSlots - 1) return fault();
        stack[++top] = value;
    }
    return finiteOrUndefined(stack[top]);
}

// Gives one line per step of m_steps. Rows below fixed.a print as their constant's text, row −1
// prints as x, and stack rows print as r plus their position.
QString Program::disassemble() const {
    // The names table is indexed by StepOp. Arithmetic has the empty name, so its expression
    // follows " = " directly.
    static const char* const names[] = {"",    "idiv", "mod",  "pow", "call", "call",    "call",
                                        "rnd", "abs",  "sqrt", "max", "min",  "listend?"};
    const FixedRows fixed(m_constants.size());
    const auto rowName = [this, fixed](std::int32_t r) -> QString {
        if (r < 0) return QStringLiteral("x");
        if (r < fixed.a) return NumberText(m_constants[r]);
        if (r == fixed.a) return QStringLiteral("a");
        return QStringLiteral("r") + QString::number(r - fixed.firstStack);
    };
    const auto arithmetic = [&rowName](const Step& step) -> QString {
        // The symbols table is indexed by Arith, whose order is Add, Sub, Mul, Div.
        static const char16_t symbols[] = u"+-*/";
        const auto apply = [](const QString& p, Arith op, const QString& q) -> QString {
            return p + u' ' + symbols[int(op)] + u' ' + q;
        };
        const auto bracketed = [](const QString& inner) -> QString { return u'(' + inner + u')'; };
        const QString inner = apply(rowName(step.a), step.o1, rowName(step.b));
        switch (step.shape) {
            case Shape::Single:
                return inner;
            case Shape::Left:
                return apply(bracketed(inner), step.o2, rowName(step.c));
            case Shape::Right:
                return apply(rowName(step.c), step.o2, bracketed(inner));
            case Shape::Pair:
                break;
        }
        // A Pair step prints as, for example, (x * r1) + (r2 - 1), with o3 joining c and d.
        return apply(bracketed(inner), step.o2,
                     bracketed(apply(rowName(step.c), step.o3, rowName(step.d))));
    };
    // If lowering gave up, there are no block steps, and only this line is printed.
    if (!m_blockCapable) return QStringLiteral("reference only\n");
    QString text;
    for (const Step& step : m_steps) {
        QString line =
            rowName(step.dst) + QStringLiteral(" = ") + QLatin1String(names[int(step.op)]);
        switch (step.op) {
            case StepOp::Arithmetic:
                line += arithmetic(step);
                break;
            case StepOp::Call1:
            case StepOp::Call2:
            case StepOp::Call3: {
                line += u' ' + BuiltinFunctionTable()[step.slot].Name;
                // The arity follows the order of Call1 to Call3, so Call2 gives 2 operands and
                // prints a and b.
                const int arity = int(step.op) - int(StepOp::Call1) + 1;
                const std::int32_t operands[] = {step.a, step.b, step.c};
                for (int k = 0; k < arity; ++k)
                    line += (k ? u", " : u" ") + rowName(operands[k]);
                break;
            }
            case StepOp::Rnd:
                break;
            case StepOp::Abs:
            case StepOp::Sqrt:
                line += u' ' + rowName(step.a);
                break;
            case StepOp::ListEndCheck:
                // This check writes no row, so it replaces the whole line rather than naming a
                // destination.
                line = QStringLiteral("listend? ") + rowName(step.a);
                break;
            case StepOp::ListMax:
            case StepOp::ListMin:
                // For list steps, a is the offset and b the count in m_listRows; the rows are
                // listed in popping order, top first.
                for (std::int32_t k = 0; k < step.b; ++k)
                    line += (k ? u", " : u" ") + rowName(m_listRows[step.a + k]);
                break;
            default:
                line += u' ' + rowName(step.a) + u", " + rowName(step.b);
        }
        text += line + u'\n';
    }
    // The row whose value the block program returns for each point.
    text += QStringLiteral("result ") + rowName(m_resultRow) + u'\n';
    return text;
}

}  // namespace expr
