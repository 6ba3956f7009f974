/*
 * Builds every arithmetic kernel at compile time, one instantiation per shape and choice of
 * operators. At run time a step's operators index a table to pick its kernel.
 */
#include "expr/block_kernels.h"

#include <array>

namespace expr::block {

namespace {

// The divisor rule of ops::divide: a non-finite divisor fails the point.
inline Pack divide(Pack a, Pack b) {
    return select(isFinite(b), a / b, splat(std::numeric_limits<double>::quiet_NaN()));
}

template <Arith op>
inline Pack apply(Pack a, Pack b) {
    if constexpr (op == Arith::Add) return a + b;
    if constexpr (op == Arith::Sub) return a - b;
    if constexpr (op == Arith::Mul) return a * b;
    if constexpr (op == Arith::Div) return divide(a, b);
}

// Shapes, with e the fourth operand: Single is a o1 b, Left is (a o1 b) o2 c, Right is c o2 (a o1
// b), and Pair is (a o1 b) o2 (c o3 e); operators a shape leaves out are never applied.
template <Shape shape, Arith o1, Arith o2, Arith o3>
void arithmetic(double* d, const double* const operands[4], std::size_t count) {
    const double *a = operands[0], *b = operands[1], *c = operands[2], *e = operands[3];
    forEachPack(d, count, [=](std::size_t i) {
        const Pack inner = apply<o1>(load(a + i), load(b + i));
        if constexpr (shape == Shape::Single) return inner;
        if constexpr (shape == Shape::Left) return apply<o2>(inner, load(c + i));
        if constexpr (shape == Shape::Right) return apply<o2>(load(c + i), inner);
        if constexpr (shape == Shape::Pair)
            return apply<o2>(inner, apply<o3>(load(c + i), load(e + i)));
    });
}

// One table per shape, indexed by the operators that shape uses (o1 first).
template <Shape shape, std::size_t operators>
constexpr auto kernelTable() {
    // Entry k holds o1 = k % 4, o2 = k / 4 % 4 and o3 = k / 16 % 4, so a table with n operators
    // has 4^n entries: 4, 16 or 64.
    return []<std::size_t... k>(std::index_sequence<k...>) {
        return std::array<ArithmeticKernel, sizeof...(k)>{
            &arithmetic<shape, Arith(k % 4), Arith(k / 4 % 4), Arith(k / 16 % 4)>...};
    }
    (std::make_index_sequence<1u << (2 * operators)>{});
}

constexpr auto kSingle = kernelTable<Shape::Single, 1>();
constexpr auto kLeft = kernelTable<Shape::Left, 2>();
constexpr auto kRight = kernelTable<Shape::Right, 2>();
constexpr auto kPair = kernelTable<Shape::Pair, 3>();

}  // namespace

ArithmeticKernel ArithmeticKernelOf(const Program::Step& step) {
    // Taking the index modulo the table size drops the operators a shape ignores, so Left with o1
    // = 1 and o2 = 2 reads kLeft[9] whatever o3 holds; operator values must lie in 0..3 for kPair.
    const std::size_t index =
        std::size_t(step.o1) + 4 * std::size_t(step.o2) + 16 * std::size_t(step.o3);
    switch (step.shape) {
        case Shape::Single:
            return kSingle[index % 4];
        case Shape::Left:
            return kLeft[index % 16];
        case Shape::Right:
            return kRight[index % 16];
        case Shape::Pair:
            break;
    }
    return kPair[index];
}

}  // namespace expr::block
