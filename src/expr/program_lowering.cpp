#include "expr/builtin_functions.h"
#include "expr/builtin_table.h"
#include "expr/operations.h"
#include "expr/program.h"
#include "expr/program_steps.h"

#include <algorithm>

namespace expr {

namespace {

constexpr std::size_t kStackSlots = 1025;  // as in the reference evaluator

// A value on the stack while the block program is laid out.
struct Entry {
    std::int32_t row;
    bool constant = false;
    double value = 0.0;
    // The single arithmetic step that computed this value, while the step that consumes
    // the value may still take it in and compute it on the fly: no step since has written
    // one of its operand rows or read its result.
    std::int32_t producer = -1;
};

Arith arithOf(Op op) {
    static constexpr Arith byOp[] = {Arith::Add, Arith::Sub, Arith::Mul, Arith::Div};
    return byOp[int(op) - int(Op::Add)];
}

}  // namespace

// Lays the instructions out on fixed rows. Gives up (the block evaluator then runs the
// reference point by point) where the stack shape is not fixed: a fault, or a list rule
// whose start marker is not a pushed constant.
//
// Pushes of x, a and constants cost nothing: the consumer reads their rows. An arithmetic
// step takes in the single arithmetic steps that computed its operands, so that chains such
// as c + x*r or (x+1)*(x-1) run in one pass with the intermediate values kept in registers.
void Program::lower() {
    m_steps.clear();
    m_listRows.clear();
    m_leftoverRows.clear();
    m_blockCapable = false;
    if (m_constants.empty()) m_constants.push_back(0.0);

    const FixedRows fixed(m_constants.size());
    std::vector<Entry> stack{{0, true, 0.0}};
    std::vector<bool> absorbed;  // by step: taken into a later arithmetic step
    std::size_t deepest = 1;
    auto push = [&](Entry e) {
        if (stack.size() == kStackSlots) return false;
        stack.push_back(e);
        deepest = std::max(deepest, stack.size());
        return true;
    };
    auto topRow = [&] { return fixed.firstStack + std::int32_t(stack.size() - 1); };
    // A step that writes a row a waiting producer reads leaves that producer where it is.
    auto addStep = [&](const Step& step) {
        for (Entry& e : stack)
            if (e.producer >= 0) {
                const Step& producer = m_steps[std::size_t(e.producer)];
                if (producer.a == step.dst || producer.b == step.dst) e.producer = -1;
            }
        m_steps.push_back(step);
        absorbed.push_back(false);
        return std::int32_t(m_steps.size() - 1);
    };
    // Replaces the top two entries (or the top one twice, for a square) by left op right.
    auto arithmetic = [&](Arith op, bool square) {
        const Entry right = stack.back();
        if (!square) stack.pop_back();
        const Entry left = stack.back();
        Step step{StepOp::Arithmetic};
        step.o1 = op;
        step.a = left.row;
        step.b = right.row;
        const auto take = [&](std::int32_t producer) {
            absorbed[std::size_t(producer)] = true;
            return m_steps[std::size_t(producer)];
        };
        if (left.producer >= 0 && right.producer >= 0) {
            const Step l = take(left.producer), r = take(right.producer);
            step = {StepOp::Arithmetic, 0, l.a, l.b, r.a, r.b};
            step.shape = Shape::Pair;
            step.o1 = l.o1, step.o2 = op, step.o3 = r.o1;
        } else if (left.producer >= 0) {
            const Step l = take(left.producer);
            step = {StepOp::Arithmetic, 0, l.a, l.b, right.row};
            step.shape = Shape::Left;
            step.o1 = l.o1, step.o2 = op;
        } else if (right.producer >= 0) {
            const Step r = take(right.producer);
            step = {StepOp::Arithmetic, 0, r.a, r.b, left.row};
            step.shape = Shape::Right;
            step.o1 = r.o1, step.o2 = op;
        }
        step.dst = topRow();
        const std::int32_t index = addStep(step);
        stack.back() = {step.dst, false, 0.0, step.shape == Shape::Single ? index : -1};
    };

    for (const Instruction& in : m_code) {
        switch (in.op) {
            case Op::Push:
            case Op::Fail:
                if (!push({in.index, true, m_constants[in.index]})) return;
                break;
            case Op::PushX:
                if (!push({-1})) return;
                break;
            case Op::PushA:
                if (!push({fixed.a})) return;
                break;
            case Op::PushRnd:
                if (!push({0})) return;
                stack.back().row = topRow();
                addStep({StepOp::Rnd, topRow()});
                break;
            case Op::Call: {
                const BuiltinRoutine& routine = RoutineOfBuiltin(in.index);
                using Kind = BuiltinRoutine::Kind;
                if (routine.kind == Kind::ListMax || routine.kind == Kind::ListMin) {
                    Entry& top = stack.back();
                    if (!top.constant) {
                        top.producer = -1;  // the check reads the computed value
                        m_steps.push_back({StepOp::ListEndCheck, 0, top.row});
                        absorbed.push_back(false);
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
                    stack.back() = {topRow()};
                    addStep({routine.kind == Kind::ListMax ? StepOp::ListMax : StepOp::ListMin,
                             topRow(), offset, std::int32_t(m_listRows.size()) - offset});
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
                stack.back() = {step.dst};
                addStep(step);
                break;
            }
            case Op::Add:
            case Op::Sub:
            case Op::Mul:
            case Op::Div:
                if (stack.size() < 2) return;
                arithmetic(arithOf(in.op), false);
                break;
            default: {
                if (stack.size() < 2) return;
                const Entry b = stack.back();
                stack.pop_back();
                // The power routine squares by one multiplication: the same product.
                if (in.op == Op::Pow && b.constant && b.value == 2.0) {
                    arithmetic(Arith::Mul, true);
                    break;
                }
                const StepOp op = in.op == Op::IntDiv ? StepOp::IntDiv
                                  : in.op == Op::Mod  ? StepOp::Mod
                                                      : StepOp::Pow;
                const std::int32_t a = stack.back().row;
                stack.back() = {topRow()};
                addStep({op, topRow(), a, b.row});
            }
        }
    }
    m_resultRow = stack.back().row;
    for (std::size_t k = 0; k + 1 < stack.size(); ++k)
        if (!stack[k].constant || !std::isfinite(stack[k].value))
            m_leftoverRows.push_back(stack[k].row);

    std::size_t kept = 0;
    for (std::size_t k = 0; k < m_steps.size(); ++k)
        if (!absorbed[k]) m_steps[kept++] = m_steps[k];
    m_steps.resize(kept);

    m_rowCount = fixed.firstStack + std::int32_t(deepest);
    m_rows.assign(std::size_t(m_rowCount) * kBlock, 0.0);
    for (std::size_t k = 0; k < m_constants.size(); ++k)
        std::fill_n(m_rows.begin() + k * kBlock, kBlock, m_constants[k]);
    m_blockCapable = true;
}

}  // namespace expr
