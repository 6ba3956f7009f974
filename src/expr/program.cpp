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

double finiteOrUndefined(double value) {
    return std::isfinite(value) ? value : UndefinedValue;
}

}  // namespace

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
    auto constant = [&program](double value) {
        for (std::size_t k = 0; k < program.m_constants.size(); ++k)
            if (std::memcmp(&program.m_constants[k], &value, sizeof value) == 0) return int(k);
        program.m_constants.push_back(value);
        return int(program.m_constants.size() - 1);
    };
    constant(0.0);  // slot 0 of the value stack
    for (const QString& token : tokens) {
        Instruction in{Op::Push, 0};
        if (IsNumericText(token)) {
            // A literal too large for a double cannot be a value: the point is undefined.
            const auto value = NumericTextValue(token);
            in = value ? Instruction{Op::Push, constant(*value)}
                       : Instruction{Op::Fail, constant(ops::kFail)};
        } else if (token.isEmpty()) {
            continue;
        } else if (token == u"{") {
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
    program.lower();
    return program;
}

double Program::evaluate(double x, double a) const {
    m_lastFault = 0;
    std::array<double, kStackSlots> stack;
    stack[0] = 0.0;
    int top = 0;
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
                return UndefinedValue;
            case Op::Call: {
                const BuiltinRoutine& routine = RoutineOfBuiltin(in.index);
                double r = 0.0;
                switch (routine.kind) {
                    case BuiltinRoutine::Kind::Unary:
                        r = routine.unary(stack[top]);
                        break;
                    case BuiltinRoutine::Kind::Binary:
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
                        if (stack[top] != ops::kListEnd) continue;
                        int start = top - 1;
                        while (start >= 0 && stack[start] != ops::kListStart)
                            --start;
                        if (start < 0) return fault();
                        ops::ListExtreme extreme(routine.kind == BuiltinRoutine::Kind::ListMax);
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
        if (top == kStackSlots - 1) return fault();
        stack[++top] = value;
    }
    return finiteOrUndefined(stack[top]);
}

// Lays the instructions out on fixed rows. Gives up (the block evaluator then runs the
// reference point by point) where the stack shape is not fixed: a fault, or a list rule
// whose start marker is not a pushed constant.
void Program::lower() {
    m_steps.clear();
    m_listRows.clear();
    m_leftoverRows.clear();
    m_blockCapable = false;
    if (m_constants.empty()) m_constants.push_back(0.0);

    struct Entry {
        std::int32_t row;
        bool constant;
        double value;
    };
    const std::int32_t aRow = std::int32_t(m_constants.size());
    const std::int32_t base = aRow + 1;
    std::vector<Entry> stack{{0, true, 0.0}};
    std::size_t deepest = 1;
    auto push = [&](Entry e) {
        if (stack.size() == kStackSlots) return false;
        stack.push_back(e);
        deepest = std::max(deepest, stack.size());
        return true;
    };
    auto topRow = [&] { return base + std::int32_t(stack.size() - 1); };

    for (const Instruction& in : m_code) {
        switch (in.op) {
            case Op::Push:
            case Op::Fail:
                if (!push({in.index, true, m_constants[in.index]})) return;
                break;
            case Op::PushX:
                if (!push({-1, false, 0.0})) return;
                break;
            case Op::PushA:
                if (!push({aRow, false, 0.0})) return;
                break;
            case Op::PushRnd:
                if (!push({0, false, 0.0})) return;
                stack.back().row = topRow();
                m_steps.push_back({StepOp::Rnd, topRow()});
                break;
            case Op::Call: {
                const BuiltinRoutine& routine = RoutineOfBuiltin(in.index);
                using Kind = BuiltinRoutine::Kind;
                if (routine.kind == Kind::ListMax || routine.kind == Kind::ListMin) {
                    const Entry top = stack.back();
                    if (!top.constant) {
                        m_steps.push_back({StepOp::ListEndCheck, 0, top.row});
                        break;
                    }
                    if (top.value != ops::kListEnd) break;
                    int start = int(stack.size()) - 2;
                    while (start >= 0 &&
                           !(stack[start].constant && stack[start].value == ops::kListStart))
                        --start;
                    if (start < 0) return;
                    const auto offset = std::int32_t(m_listRows.size());
                    for (int k = int(stack.size()) - 2; k > start; --k)
                        m_listRows.push_back(stack[k].row);
                    stack.resize(start + 1);
                    m_steps.push_back(
                        {routine.kind == Kind::ListMax ? StepOp::ListMax : StepOp::ListMin,
                         topRow(), offset, std::int32_t(m_listRows.size()) - offset});
                    stack.back() = {topRow(), false, 0.0};
                    break;
                }
                const int arity = routine.kind == Kind::Unary    ? 1
                                  : routine.kind == Kind::Binary ? 2
                                                                 : 3;
                if (int(stack.size()) < arity) return;
                Step step{arity == 1 ? StepOp::Call1 : arity == 2 ? StepOp::Call2 : StepOp::Call3};
                static const int absSlot = FindBuiltinFunction(u"abs");
                static const int sqrtSlot = FindBuiltinFunction(u"sqrt");
                if (in.index == absSlot) step.op = StepOp::Abs;
                if (in.index == sqrtSlot) step.op = StepOp::Sqrt;
                std::int32_t* operands[] = {&step.a, &step.b, &step.c};
                for (int k = 0; k < arity; ++k)
                    *operands[k] = stack[stack.size() - arity + k].row;
                stack.resize(stack.size() - arity + 1);
                step.dst = topRow();
                step.slot = in.index;
                m_steps.push_back(step);
                stack.back() = {step.dst, false, 0.0};
                break;
            }
            default: {
                if (stack.size() < 2) return;
                static constexpr StepOp byOp[] = {StepOp::Add, StepOp::Sub,    StepOp::Mul,
                                                  StepOp::Div, StepOp::IntDiv, StepOp::Mod,
                                                  StepOp::Pow};
                const Entry b = stack.back();
                stack.pop_back();
                Step step{byOp[int(in.op) - int(Op::Add)], topRow(), stack.back().row, b.row};
                m_steps.push_back(step);
                stack.back() = {step.dst, false, 0.0};
            }
        }
    }
    m_resultRow = stack.back().row;
    for (std::size_t k = 0; k + 1 < stack.size(); ++k)
        if (!stack[k].constant || !std::isfinite(stack[k].value))
            m_leftoverRows.push_back(stack[k].row);
    m_rowCount = base + std::int32_t(deepest);
    m_rows.assign(std::size_t(m_rowCount) * kBlock, 0.0);
    for (std::size_t k = 0; k < m_constants.size(); ++k)
        std::fill_n(m_rows.begin() + k * kBlock, kBlock, m_constants[k]);
    m_blockCapable = true;
}

QString Program::disassemble() const {
    static const char* const names[] = {"add",  "sub",  "mul",  "div",     "idiv", "mod",
                                        "pow",  "call", "call", "call",    "rnd",  "abs",
                                        "sqrt", "max",  "min",  "listend?"};
    const auto rowName = [this](std::int32_t r) -> QString {
        const auto constants = std::int32_t(m_constants.size());
        if (r < 0) return QStringLiteral("x");
        if (r < constants) return NumberText(m_constants[r]);
        if (r == constants) return QStringLiteral("a");
        return QStringLiteral("r") + QString::number(r - constants - 1);
    };
    if (!m_blockCapable) return QStringLiteral("reference only\n");
    QString text;
    for (const Step& step : m_steps) {
        QString line =
            rowName(step.dst) + QStringLiteral(" = ") + QLatin1String(names[int(step.op)]);
        switch (step.op) {
            case StepOp::Call1:
            case StepOp::Call2:
            case StepOp::Call3: {
                line += u' ' + BuiltinFunctionTable()[step.slot].Name;
                const int arity = int(step.op) - int(StepOp::Call1) + 1;
                const std::int32_t operands[] = {step.a, step.b, step.c};
                for (int k = 0; k < arity; ++k)
                    line += (k ? u", " : u" ") + rowName(operands[k]);
                break;
            }
            case StepOp::Rnd:
                break;
            case StepOp::ListEndCheck:
                line = QStringLiteral("listend? ") + rowName(step.a);
                break;
            case StepOp::ListMax:
            case StepOp::ListMin:
                for (std::int32_t k = 0; k < step.b; ++k)
                    line += (k ? u", " : u" ") + rowName(m_listRows[step.a + k]);
                break;
            default:
                line += u' ' + rowName(step.a) + u", " + rowName(step.b);
        }
        text += line + u'\n';
    }
    text += QStringLiteral("result ") + rowName(m_resultRow) + u'\n';
    return text;
}

}  // namespace expr
