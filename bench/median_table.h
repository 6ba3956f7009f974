#pragma once

// What the side-by-side benchmarks share: repetitions interleaved at random, so that a change
// of load on a shared machine falls on every benchmark alike, and the medians of those
// repetitions collected for the closing table; the painting (calling) thread's CPU time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// The median run of a benchmark (its only run when not repeated), in its time unit.
struct MedianRun {
    double cpu = 0;
    double wall = 0;
    std::map<std::string, double> counters;
};

class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, MedianRun> medians;  // by benchmark name

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && !(run.run_type == Run::RT_Iteration && !medians.count(name))) continue;
            MedianRun& m = medians[name];
            m.cpu = run.GetAdjustedCPUTime();
            m.wall = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters)
                m.counters[counter] = double(value);
        }
    }

    bool has(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            if (!medians.count(name)) return false;
        return true;
    }
};

// Runs the registered benchmarks `repetitions` times each, interleaved at random, reporting
// aggregates only; flags given on the command line win.
inline void RunInterleaved(int argc, char** argv, int repetitions, MedianReporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    std::string repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repeat.data(), interleaving, aggregates});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

// The CPU time of the calling thread in ms: the painting thread's share of a redraw, which
// is its wall time on a machine whose other core is free.
inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs one iteration's work and adds its painting-thread CPU time to the "main_ms" counter.
template <class Work>
inline void TimedIterations(benchmark::State& state, Work work) {
    double mainMs = 0;
    for (auto _ : state) {
        const double start = ThreadCpuMs();
        work();
        mainMs += ThreadCpuMs() - start;
    }
    state.counters["main_ms"] = benchmark::Counter(mainMs, benchmark::Counter::kAvgIterations);
}

// The drawing benches' table: for each row the CPU of all threads, the wall time and the
// painting thread's CPU ("main_ms"), then the ratio of the row measured to its limit with
// the goal of 1.1x on the wall time.
struct TableRow {
    const char* name;
    const MedianRun& run;
};
inline void PrintDrawingTable(const char* title, std::initializer_list<TableRow> rows,
                              const char* ratioName, const MedianRun& measured,
                              const MedianRun& limit) {
    auto main = [](const MedianRun& run) { return run.counters.at("main_ms"); };
    std::printf("\n%-26s %10s %10s %14s\n", title, "CPU ms", "wall ms", "main CPU ms");
    for (const TableRow& row : rows)
        std::printf("%-26s %10.2f %10.2f %14.2f\n", row.name, row.run.cpu, row.run.wall,
                    main(row.run));
    std::printf("%-26s %9.2fx %9.2fx %13.2fx   (goal: wall <= 1.1x)\n", ratioName,
                measured.cpu / limit.cpu, measured.wall / limit.wall, main(measured) / main(limit));
}
