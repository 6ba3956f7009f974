#pragma once

// The instruction and step layouts of a Program, shared by its loader and its evaluators.

#include "expr/program.h"

#include <cstddef>
#include <cstdint>

namespace expr {

enum class Op : std::uint8_t {
    Push,
    PushX,
    PushA,
    PushRnd,
    Fail,
    Add,
    Sub,
    Mul,
    Div,
    IntDiv,
    Mod,
    Pow,
    Call,  // index: built-in slot
};

struct Program::Instruction {
    Op op;
    std::int32_t index;  // constant index for Push, built-in slot for Call
};

// One step of the block program. Rows hold one value per point of a block: the constant
// rows first, then the row of the constant a, then one row per stack position. Row -1 is
// the argument x itself.
enum class StepOp : std::uint8_t {
    Add,
    Sub,
    Mul,
    Div,
    IntDiv,
    Mod,
    Pow,
    Call1,
    Call2,
    Call3,
    Rnd,
    Abs,
    Sqrt,  // routines simple enough to run inline over a block
    ListMax,
    ListMin,
    ListEndCheck,  // a computed top that equals the list end marker needs the reference
};

struct Program::Step {
    StepOp op;
    std::int32_t dst = 0;
    std::int32_t a = 0, b = 0, c = 0;  // operand rows; for lists: offset and count in m_listRows
    std::int32_t slot = 0;             // built-in slot of a call
};

// Points per block of the block evaluator: the rows of a typical program stay in L1.
inline constexpr std::size_t kBlock = 128;

// The next value of the generator behind "rnd", uniform in [0, 1).
double NextRandom();

}  // namespace expr
