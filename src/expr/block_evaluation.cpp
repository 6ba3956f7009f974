#include "core/constants.h"
#include "expr/builtin_functions.h"
#include "expr/operations.h"
#include "expr/program.h"
#include "expr/program_steps.h"

#include <algorithm>
#include <random>

namespace expr {

namespace {

thread_local std::mt19937_64 g_random{std::random_device{}()};

// Every kernel writes one row from its operand rows over n points. Non-finite values are
// failures: they spread through +, -, * and a dividend on their own, and every operation
// that could turn one into a finite value (a divisor, a power, a routine, a list) checks
// its operands, so a failed point ends non-finite exactly where the reference gives up.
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
    const std::size_t aRow = m_constants.size();
    std::fill_n(m_rows.begin() + aRow * kBlock, kBlock, a);
    for (std::size_t start = 0; start < count; start += kBlock)
        runBlock(xs + start, results + start, std::min(kBlock, count - start), a);
}

void Program::runBlock(const double* xs, double* results, std::size_t n, double a) const {
    double* rows = m_rows.data();
    auto row = [rows, xs](std::int32_t r) -> double* {
        return r < 0 ? const_cast<double*>(xs) : rows + std::size_t(r) * kBlock;
    };
    bool needsReference[kBlock] = {};
    bool anyNeedsReference = false;

    for (const Step& step : m_steps) {
        double* d = row(step.dst);
        const double* x = row(step.a);
        const double* y = row(step.b);
        switch (step.op) {
            case StepOp::Add:
                map2(d, x, y, n, [](double p, double q) { return p + q; });
                break;
            case StepOp::Sub:
                map2(d, x, y, n, [](double p, double q) { return p - q; });
                break;
            case StepOp::Mul:
                map2(d, x, y, n, [](double p, double q) { return p * q; });
                break;
            case StepOp::Div:
                map2(d, x, y, n, ops::divide);
                break;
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
                const double* z = row(step.c);
                for (std::size_t i = 0; i < n; ++i)
                    d[i] = allFinite(x[i], y[i]) && std::isfinite(z[i]) ? f(x[i], y[i], z[i])
                                                                        : ops::kFail;
                break;
            }
            // The same arithmetic as the routines Abs and Sqrt, which need no check: an
            // infinite argument stays infinite and a negative one gives NaN.
            case StepOp::Abs:
                map1(d, x, n, [](double p) { return std::fabs(p); });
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
                        const double v = row(elements[k])[i];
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

    const double* result = row(m_resultRow);
    for (std::size_t i = 0; i < n; ++i)
        results[i] = result[i];
    for (const std::int32_t r : m_leftoverRows) {
        const double* left = row(r);
        for (std::size_t i = 0; i < n; ++i)
            if (!std::isfinite(left[i])) results[i] = ops::kFail;
    }
    for (std::size_t i = 0; i < n; ++i)
        results[i] = std::isfinite(results[i]) ? results[i] : UndefinedValue;
    if (anyNeedsReference)
        for (std::size_t i = 0; i < n; ++i)
            if (needsReference[i]) results[i] = evaluate(xs[i], a);
}

}  // namespace expr
