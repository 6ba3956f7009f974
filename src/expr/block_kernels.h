#pragma once

// Kernels of the block evaluator that run over whole rows in packs of two doubles, written
// with the compiler's generic vectors so that every lane does exactly the scalar IEEE
// operation (no contraction, no reassociation): the results match the reference to the bit.
//
// A kernel covers `count` points, a multiple of kGroup; rows are padded to it.

#include "expr/program_steps.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace expr::block {

using Pack = double __attribute__((vector_size(16)));
using PackMask = std::int64_t __attribute__((vector_size(16)));  // lanes all ones or all zeros

inline constexpr std::size_t kLanes = 2;
inline constexpr std::size_t kGroup = 4 * kLanes;  // points per loop pass: four packs in flight

inline Pack load(const double* p) {
    Pack v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store(double* p, Pack v) {
    std::memcpy(p, &v, sizeof v);
}

inline Pack splat(double v) {
    return Pack{v, v};
}

inline PackMask isFinite(Pack v) {
    const PackMask magnitudeBits = PackMask(v) & std::numeric_limits<std::int64_t>::max();
    return PackMask(Pack(magnitudeBits) <= splat(std::numeric_limits<double>::max()));
}

inline Pack select(PackMask mask, Pack yes, Pack no) {
    return Pack((PackMask(yes) & mask) | (PackMask(no) & ~mask));
}

// d[i] = f(i) for i in [0, count): f returns the pack of the points i and i + 1.
template <typename F>
inline void forEachPack(double* d, std::size_t count, F f) {
    for (std::size_t i = 0; i < count; i += kGroup)
        [&]<std::size_t... k>(std::index_sequence<k...>) {
            // All loads before the stores: d may be one of the operand rows.
            const Pack r[] = {f(i + k * kLanes)...};
            (store(d + i + k * kLanes, r[k]), ...);
        }
    (std::make_index_sequence<kGroup / kLanes>{});
}

// Runs an arithmetic step: d = the step's shape over the operand rows (a, b, c, d).
using ArithmeticKernel = void (*)(double* d, const double* const operands[4], std::size_t count);
ArithmeticKernel ArithmeticKernelOf(const Program::Step& step);

}  // namespace expr::block
