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
// rows first, then the fixed rows below, then one row per stack position. Row -1 is the
// argument x itself.
enum class StepOp : std::uint8_t {
    Arithmetic,  // up to three of + - * / in one pass, see Shape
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

enum class Arith : std::uint8_t { Add, Sub, Mul, Div };

// How an arithmetic step combines its operand rows a, b, c, d with its operators o1, o2,
// o3. Each operator rounds on its own, as the separate tokens would.
enum class Shape : std::uint8_t {
    Single,  // a o1 b
    Left,    // (a o1 b) o2 c
    Right,   // c o2 (a o1 b)
    Pair,    // (a o1 b) o2 (c o3 d)
};

struct Program::Step {
    StepOp op;
    std::int32_t dst = 0;
    // Operand rows; for lists: offset and count in m_listRows.
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    std::int32_t slot = 0;  // built-in slot of a call
    Shape shape = Shape::Single;
    Arith o1 = Arith::Add, o2 = Arith::Add, o3 = Arith::Add;
};

// The rows that follow the constant rows.
struct FixedRows {
    std::int32_t a;           // the constant a
    std::int32_t paddedX;     // x of a short block, padded to whole packs
    std::int32_t output;      // the results of a short block before they are copied out
    std::int32_t firstStack;  // stack position 0
    explicit FixedRows(std::size_t constantCount)
        : a(std::int32_t(constantCount)), paddedX(a + 1), output(a + 2), firstStack(a + 3) {}
};

// Points per block of the block evaluator: the rows of a typical program stay in L1.
inline constexpr std::size_t kBlock = 128;

// The next value of the generator behind "rnd", uniform in [0, 1).
double NextRandom();

}  // namespace expr
