#include "core/constants.h"
#include "expr/block_kernels.h"
#include "expr/builtin_functions.h"
#include "expr/operations.h"
#include "expr/program.h"
#include "expr/program_steps.h"

#include <algorithm>
#include <random>

namespace expr {

namespace {

thread_local std::mt19937_64 g_random{std::random_device{}()};

// Every kernel writes one row from its operand rows. Non-finite values are failures: they
// spread through +, -, * and a dividend on their own, and every operation that could turn
// one into a finite value (a divisor, a power, a routine, a list) checks its operands, so a
// failed point ends non-finite exactly where the reference gives up. The points past n of
// a short block only ever feed each other.
template <typename F>
void map1(double* d, const double* a, std::size_t n, F f) {
    for (std::size_t i = 0; i < n; ++i)
        d[i] = f(a[i]);
}

template <typename F>
void map2(double* d, const double* a, const double* b, std::size_t n, F f) {
    for (std::size_t i = 0; i < n; ++i)
        d[i] = f(a[i], b[i]);
}

bool allFinite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

}  // namespace

double NextRandom() {
    return double(g_random() >> 11) * 0x1.0p-53;
}

void SeedRandom(std::uint32_t seed) {
    g_random.seed(seed);
}

void Program::evaluateBlock(const double* xs, double* results, std::size_t count, double a) const {
    m_lastFault = 0;
    if (!m_blockCapable) {
        for (std::size_t i = 0; i < count; ++i)
            results[i] = evaluate(xs[i], a);
        return;
    }
    const FixedRows fixed(m_constants.size());
    std::fill_n(m_rows.begin() + std::size_t(fixed.a) * kBlock, kBlock, a);
    for (std::size_t start = 0; start < count; start += kBlock)
        runBlock(xs + start, results + start, std::min(kBlock, count - start), a);
}

void Program::runBlock(const double* xs, double* results, std::size_t n, double a) const {
    const FixedRows fixed(m_constants.size());
    double* rows = m_rows.data();
    auto row = [rows](std::int32_t r) { return rows + std::size_t(r) * kBlock; };
    // The packed kernels run over whole groups of points: a short block gets its x padded.
    const std::size_t padded = (n + block::kGroup - 1) / block::kGroup * block::kGroup;
    if (padded != n) {
        double* x = row(fixed.paddedX);
        std::copy_n(xs, n, x);
        std::fill(x + n, x + padded, 0.0);
        xs = x;
    }
    auto operand = [&](std::int32_t r) -> const double* { return r < 0 ? xs : row(r); };
    bool needsReference[kBlock] = {};
    bool anyNeedsReference = false;

    for (const Step& step : m_steps) {
        double* d = row(step.dst);
        const double* x = operand(step.a);
        const double* y = operand(step.b);
        switch (step.op) {
            case StepOp::Arithmetic: {
                const double* const operands[] = {x, y, operand(step.c), operand(step.d)};
                block::ArithmeticKernelOf(step)(d, operands, padded);
                break;
            }
            case StepOp::IntDiv:
                map2(d, x, y, n, ops::integerDivide);
                break;
            case StepOp::Mod:
                map2(d, x, y, n, ops::remainder);
                break;
            case StepOp::Pow:
                map2(d, x, y, n, ops::power);
                break;
            case StepOp::Call1: {
                const Function1 f = RoutineOfBuiltin(step.slot).unary;
                map1(d, x, n, [f](double p) { return std::isfinite(p) ? f(p) : ops::kFail; });
                break;
            }
            case StepOp::Call2: {
                const Function2 f = RoutineOfBuiltin(step.slot).binary;
                map2(d, x, y, n,
                     [f](double p, double q) { return allFinite(p, q) ? f(p, q) : ops::kFail; });
                break;
            }
            case StepOp::Call3: {
                const Function3 f = RoutineOfBuiltin(step.slot).ternary;
                const double* z = operand(step.c);
                for (std::size_t i = 0; i < n; ++i)
                    d[i] = allFinite(x[i], y[i]) && std::isfinite(z[i]) ? f(x[i], y[i], z[i])
                                                                        : ops::kFail;
                break;
            }
            // The same arithmetic as the routines Abs and Sqrt, which need no check: an
            // infinite argument stays infinite and a negative one gives NaN.
            case StepOp::Abs:
                block::forEachPack(d, padded, [x](std::size_t i) {
                    return block::Pack(block::PackMask(block::load(x + i)) &
                                       std::numeric_limits<std::int64_t>::max());
                });
                break;
            case StepOp::Sqrt:
                map1(d, x, n, [](double p) { return std::sqrt(p); });
                break;
            case StepOp::Rnd:
                for (std::size_t i = 0; i < n; ++i)
                    d[i] = NextRandom();
                break;
            case StepOp::ListEndCheck:
                for (std::size_t i = 0; i < n; ++i)
                    if (x[i] == ops::kListEnd) needsReference[i] = anyNeedsReference = true;
                break;
            case StepOp::ListMax:
            case StepOp::ListMin: {
                const std::int32_t* elements = m_listRows.data() + step.a;
                for (std::size_t i = 0; i < n; ++i) {
                    ops::ListExtreme extreme(step.op == StepOp::ListMax);
                    bool failed = false;
                    for (std::int32_t k = 0; k < step.b; ++k) {
                        const double v = operand(elements[k])[i];
                        failed |= !std::isfinite(v);
                        // A computed value equal to the start marker ends the list early.
                        if (v == ops::kListStart) needsReference[i] = anyNeedsReference = true;
                        extreme.take(v);
                    }
                    d[i] = failed ? ops::kFail : extreme.best;
                }
                break;
            }
        }
    }

    // A point fails where its result or a value left below it is not finite.
    const double* result = operand(m_resultRow);
    double* out = padded == n ? results : row(fixed.output);
    block::forEachPack(out, padded, [&](std::size_t i) {
        const block::Pack value = block::load(result + i);
        block::PackMask finite = block::isFinite(value);
        for (const std::int32_t r : m_leftoverRows)
            finite &= block::isFinite(block::load(operand(r) + i));
        return block::select(finite, value, block::splat(UndefinedValue));
    });
    if (out != results) std::copy_n(out, n, results);
    if (anyNeedsReference)
        for (std::size_t i = 0; i < n; ++i)
            if (needsReference[i]) results[i] = evaluate(xs[i], a);
}

}  // namespace expr
