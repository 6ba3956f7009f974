// Nanoseconds per evaluation over one million points in [-10, 10]: the block evaluator and
// the reference evaluator against a native C++ lambda (the limit) and muparser, side by
// side in one run. Ends with a table of ratios to native and their geometric means.

#include "expr/compiler.h"
#include "expr/program.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// One million abscissae, so each timed iteration evaluates every expression at 1'000'000 points
// and the per-evaluation counter divides by this count.
constexpr std::size_t kPoints = 1'000'000;

// Built once on first call, since a function-local static is initialised only once, and shared by
// every benchmark. Points are evenly spaced: i = 0 gives -10, i = kPoints - 1 gives -10 + 20 = 10,
// with a step of 20 / 999999.
const std::vector<double>& points() {
    static const std::vector<double> xs = [] {
        std::vector<double> v(kPoints);
        for (std::size_t i = 0; i < kPoints; ++i)
            v[i] = -10.0 + 20.0 * double(i) / double(kPoints - 1);
        return v;
    }();
    return xs;
}

// One function written three ways: the evaluator's own syntax (square brackets for calls,
// juxtaposition for products such as "2x"), muparser's syntax, and a captureless lambda that
// converts to the plain function pointer.
struct Expression {
    const char* ours;
    const char* muparser;
    double (*native)(double);
};

const Expression kExpressions[] = {
    {"2x^2-sin[x]/3", "2*x^2-sin(x)/3", [](double x) { return 2 * x * x - std::sin(x) / 3; }},
    {"sin[x]cos[x]+x", "sin(x)*cos(x)+x", [](double x) { return std::sin(x) * std::cos(x) + x; }},
    {"sqrt[abs[x]]+exp[-x*x]", "sqrt(abs(x))+exp(-x*x)",
     [](double x) { return std::sqrt(std::fabs(x)) + std::exp(-x * x); }},
    {"(x+1)(x-1)(x+2)(x-2)/(x*x+1)", "(x+1)*(x-1)*(x+2)*(x-2)/(x*x+1)",
     [](double x) { return (x + 1) * (x - 1) * (x + 2) * (x - 2) / (x * x + 1); }},
    {"1+x(2+x(3+x(4+x(5+x(6+x(7+8x))))))", "1+x*(2+x*(3+x*(4+x*(5+x*(6+x*(7+8*x))))))",
     [](double x) {
         return 1 + x * (2 + x * (3 + x * (4 + x * (5 + x * (6 + x * (7 + 8 * x))))));
     }},
    {"arctg[x]+th[x]+ln[x*x+1]", "atan(x)+tanh(x)+ln(x*x+1)",
     [](double x) { return std::atan(x) + std::tanh(x) + std::log(x * x + 1); }},
};

// Compiles with x as the only variable and aborts on any non-zero result, so a benchmark never
// goes on to time a program that did not compile.
expr::Program programOf(const char* text) {
    expr::CompilerState state;
    state.VariableNames = {QStringLiteral("x")};
    QString code;
    if (expr::CheckAndCompile(QString::fromLatin1(text), code, state) != 0) std::abort();
    return expr::Program::fromCode(code);
}

// The counter is kPoints per iteration as a rate, inverted, so it reads as seconds per point. For
// example, 1 ms per iteration gives 1e-3 / 1e6 = 1e-9 s, which the reporter multiplies by 1e9 to
// print 1 ns.
void finish(benchmark::State& state, const std::vector<double>& out) {
    benchmark::DoNotOptimize(out.data());
    state.counters["ns/eval"] =
        benchmark::Counter(double(kPoints), benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
}

void Native(benchmark::State& state, const Expression& e) {
    const auto& xs = points();
    std::vector<double> out(kPoints);
    const auto f = e.native;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i)
            out[i] = f(xs[i]);
        benchmark::ClobberMemory();
    }
    finish(state, out);
}

void Block(benchmark::State& state, const Expression& e) {
    const auto& xs = points();
    std::vector<double> out(kPoints);
    const expr::Program program = programOf(e.ours);
    for (auto _ : state) {
        // One call covers the whole array, while Pointwise below makes one evaluate call per point
        // with the same second argument.
        program.evaluateBlock(xs.data(), out.data(), kPoints, 1.0);
        benchmark::ClobberMemory();
    }
    finish(state, out);
}

void Pointwise(benchmark::State& state, const Expression& e) {
    const auto& xs = points();
    std::vector<double> out(kPoints);
    const expr::Program program = programOf(e.ours);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i)
            out[i] = program.evaluate(xs[i], 1.0);
        benchmark::ClobberMemory();
    }
    finish(state, out);
}

// DefineVar binds the address of x, so writing x before each Eval feeds that point to the parser.
// x must outlive the parser.
void MuParser(benchmark::State& state, const Expression& e) {
    const auto& xs = points();
    std::vector<double> out(kPoints);
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.SetExpr(e.muparser);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            x = xs[i];
            out[i] = parser.Eval();
        }
        benchmark::ClobberMemory();
    }
    finish(state, out);
}

// Collects ns per evaluation by benchmark name for the closing table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerEval;
    // Keys are the registered names, such as "2x^2-sin[x]/3/native", which is what main looks up.
    // The counter arrives in seconds per evaluation and is stored in nanoseconds.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const auto it = run.counters.find("ns/eval");
            if (it != run.counters.end()) nsPerEval[run.run_name.str()] = it->second.value * 1e9;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // kinds and functions are parallel arrays: index k names the benchmark and picks its function,
    // and it is also the table's column.
    const char* kinds[] = {"native", "curvista-block", "curvista-pointwise", "muparser"};
    void (*const functions[])(benchmark::State&, const Expression&) = {Native, Block, Pointwise,
                                                                       MuParser};
    // Registers six expressions times four kinds. The Expression is passed through to the function
    // as its extra argument.
    for (const Expression& e : kExpressions)
        for (int k = 0; k < 4; ++k)
            benchmark::RegisterBenchmark((std::string(e.ours) + "/" + kinds[k]).c_str(),
                                         functions[k], e)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-40s %9s %9s %9s %9s   (ns/eval; ratios to native)\n", "expression", "native",
                "block", "pointwise", "muparser");
    // Index 0 stays zero because native is the denominator. Each column's geometric mean is exp of
    // the mean log ratio; for example, ratios 2 and 8 give exp(ln 16 / 2) = 4.
    double logSum[4] = {};
    int rows = 0;
    for (const Expression& e : kExpressions) {
        double ns[4];
        // Because of &=, once a kind is missing, complete stays false and later iterators are not
        // dereferenced. The row is then skipped and does not enter the means.
        bool complete = true;
        for (int k = 0; k < 4; ++k) {
            const auto it = reporter.nsPerEval.find(std::string(e.ours) + "/" + kinds[k]);
            complete &= it != reporter.nsPerEval.end();
            ns[k] = complete ? it->second : 0;
        }
        if (!complete) continue;
        std::printf("%-40s %9.2f %8.2fx %8.2fx %8.2fx\n", e.ours, ns[0], ns[1] / ns[0],
                    ns[2] / ns[0], ns[3] / ns[0]);
        for (int k = 1; k < 4; ++k)
            logSum[k] += std::log(ns[k] / ns[0]);
        ++rows;
    }
    // With no complete rows nothing is printed, so there is no division by zero.
    if (rows)
        std::printf("%-40s %9s %8.2fx %8.2fx %8.2fx\n", "geometric mean", "",
                    std::exp(logSum[1] / rows), std::exp(logSum[2] / rows),
                    std::exp(logSum[3] / rows));
    benchmark::Shutdown();
    return 0;
}
