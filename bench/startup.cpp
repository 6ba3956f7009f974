// Start-up of the window program on a real X server (an Xvfb of our own), side by side in
// one run with its limit, a bare Qt Widgets program that shows a main window of the same
// size with the same menu bar (startup_bare.cpp):
//  - curvista with a stored settings store (every setting, the window placement, the file
//    types registered, so that nothing asks a question),
//  - curvista with an empty store (the first run: the file-type question and the options
//    dialog come up and are closed as soon as they show, as if dismissed at once),
//  - the bare program.
// Each launch is timed from fork to the "painted" line that the program prints once its
// first complete picture is on screen (the probe of startup_probe.cpp), then killed. Ends with a
// table of wall and CPU time and of the resident memory two seconds after the window
// appeared, and the ratios to the bare program.

#include "platform/file_types.h"
#include "settings/stored_settings.h"
#include "settings/window_settings.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "median_table.h"

#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const char* const kCurvista = CURVISTA_PROGRAM;
const char* const kBare = CURVISTA_BARE_PROGRAM;
constexpr int kLaunchTimeoutMs = 30000;

// Our own X server on a display number it picks itself (-displayfd), so that nothing else
// on the machine is disturbed and no number is guessed.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) fail("pipe");
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        s_running = m_pid;
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) fail("Xvfb did not start");
        display = ':' + number;
    }
    ~Xvfb() {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    // Ends the benchmark, and the server with it.
    static void fail(const char* what) {
        std::fprintf(stderr, "startup: %s\n", what);
        if (s_running > 0) kill(s_running, SIGTERM);
        std::exit(1);
    }

    std::string display;

private:
    pid_t m_pid = -1;
    static inline pid_t s_running = -1;
};

// The environment of every launch: the display, the X platform and the user's
// folders pointed at the given home.
std::vector<std::string> launchEnvironment(const std::string& display, const QString& home,
                                           const QString& runtime) {
    std::vector<std::string> env;
    static const char* const replaced[] = {
        "DISPLAY=",       "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=",
        "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=", "AppData="};
    for (char** e = environ; *e; ++e) {
        const bool drop = std::any_of(std::begin(replaced), std::end(replaced), [e](const char* p) {
            return std::strncmp(*e, p, std::strlen(p)) == 0;
        });
        if (!drop) env.emplace_back(*e);
    }
    env.push_back("DISPLAY=" + display);
    env.emplace_back("QT_QPA_PLATFORM=xcb");
    env.push_back("XDG_CONFIG_HOME=" + QString(home + QStringLiteral("/config")).toStdString());
    env.push_back("XDG_DATA_HOME=" + QString(home + QStringLiteral("/data")).toStdString());
    env.push_back("XDG_RUNTIME_DIR=" + runtime.toStdString());
    return env;
}

struct Launch {
    double seconds = 0;     // fork to "painted"
    double cpuSeconds = 0;  // the program's user and system time until killed
    long rssKiB = 0;        // VmRSS, when asked for
};

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// Starts the program, waits for its "painted" line, optionally waits `settle` and reads its
// resident memory, then kills it. Its stderr goes to `log` (Qt's warnings, shown on failure).
Launch launch(const char* program, const std::vector<std::string>& environment,
              const std::string& log, std::chrono::milliseconds settle = {}) {
    std::vector<char*> envp;
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(program), nullptr};
    int fds[2];
    if (pipe(fds) != 0) Xvfb::fail("pipe");

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0) dup2(err, STDERR_FILENO);
        execve(program, argv, envp.data());
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    bool painted = false;
    pollfd p{fds[0], POLLIN, 0};
    while (!painted && poll(&p, 1, kLaunchTimeoutMs) > 0) {
        char buffer[256];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, size_t(n));
        painted = out.find("painted\n") != std::string::npos;
    }
    Launch result;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (painted && settle.count() > 0) {
        std::this_thread::sleep_for(settle);
        result.rssKiB = residentKiB(pid);
    }
    kill(pid, SIGKILL);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!painted) {
        // The scratch folder outlives the exit, so its log stays to be read.
        std::fprintf(stderr, "startup: %s painted nothing within %d ms; its stderr is in %s\n",
                     program, kLaunchTimeoutMs, log.c_str());
        Xvfb::fail("no picture");
    }
    const auto seconds = [](timeval t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return result;
}

struct Context {
    std::string display;
    QTemporaryDir scratch;  // the runtime folder, the stored home, the logs
    QString storedHome;
    std::vector<std::string> storedEnvironment;
    std::vector<std::string> bareEnvironment;

    QString runtime() const { return scratch.filePath(QStringLiteral("runtime")); }
    std::string log(const char* name) const {
        return scratch.filePath(QString::fromLatin1(name) + QStringLiteral(".log")).toStdString();
    }
};

Context* g_context = nullptr;

// A store as a returning user has it: every setting, the window's placement at the
// designed size, and the file types registered to this program. Written by a child
// process, since the store's location is read from the environment once per process.
void prepareStoredHome(const QString& home) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit().constData(), 1);
        unsetenv("AppData");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        int argc = 1;
        char name[] = "startup-prepare";
        char* argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);
        if (!StoreDefaultSettings()) _exit(1);
        WindowPlacement placement;
        placement.width = 960 * 15;
        placement.height = 680 * 15;
        SaveWindowSettings(placement);
        const QString program = QString::fromLocal8Bit(kCurvista);
        if (!RegisterFileTypes(program).isEmpty() || FirstFileTypeDifference(program) != 0)
            _exit(2);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Xvfb::fail("could not prepare the stored settings");
}

void SetLaunchCounters(benchmark::State& state, double cpuSeconds) {
    state.counters["cpu_ms"] =
        benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

void Bare(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        const Launch l = launch(kBare, g_context->bareEnvironment, g_context->log("bare"));
        state.SetIterationTime(l.seconds);
        cpu += l.cpuSeconds;
    }
    SetLaunchCounters(state, cpu);
}

void Stored(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        const Launch l = launch(kCurvista, g_context->storedEnvironment, g_context->log("stored"));
        state.SetIterationTime(l.seconds);
        cpu += l.cpuSeconds;
    }
    SetLaunchCounters(state, cpu);
}

// A fresh empty home for every launch, since the first run stores its settings.
Launch launchEmpty(std::chrono::milliseconds settle = {}) {
    QTemporaryDir home;
    return launch(kCurvista,
                  launchEnvironment(g_context->display, home.path(), g_context->runtime()),
                  g_context->log("empty"), settle);
}

void Empty(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        const Launch l = launchEmpty();
        state.SetIterationTime(l.seconds);
        cpu += l.cpuSeconds;
    }
    SetLaunchCounters(state, cpu);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    Xvfb xvfb;
    Context context;
    g_context = &context;
    context.display = xvfb.display;
    QDir().mkpath(context.runtime());
    QFile::setPermissions(context.runtime(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    context.storedHome = context.scratch.filePath(QStringLiteral("stored"));
    prepareStoredHome(context.storedHome);
    context.storedEnvironment =
        launchEnvironment(context.display, context.storedHome, context.runtime());
    // The bare program reads no settings; an empty home of its own keeps it apart.
    context.bareEnvironment = launchEnvironment(
        context.display, context.scratch.filePath(QStringLiteral("bare")), context.runtime());

    // One launch of each first, so that no measured one pays for cold caches.
    launch(kBare, context.bareEnvironment, context.log("bare"));
    launch(kCurvista, context.storedEnvironment, context.log("stored"));
    launchEmpty();

    using Function = void (*)(benchmark::State&);
    const std::pair<const char*, Function> launches[] = {
        {"bare", Bare}, {"curvista-stored", Stored}, {"curvista-empty", Empty}};
    for (const auto& [name, function] : launches)
        benchmark::RegisterBenchmark(name, function)
            ->UseManualTime()
            ->Iterations(4)
            ->Unit(benchmark::kMillisecond);
    MedianReporter reporter;
    RunInterleaved(argc, argv, 7, reporter);

    // Resident memory two seconds after the window appeared: the median of three launches.
    constexpr std::chrono::milliseconds settle(2000);
    std::vector<double> bareRss, storedRss, emptyRss;
    for (int i = 0; i < 3; ++i) {
        bareRss.push_back(
            launch(kBare, context.bareEnvironment, context.log("bare"), settle).rssKiB);
        storedRss.push_back(
            launch(kCurvista, context.storedEnvironment, context.log("stored"), settle).rssKiB);
        emptyRss.push_back(launchEmpty(settle).rssKiB);
    }
    const double rss[] = {median(bareRss) / 1024, median(storedRss) / 1024,
                          median(emptyRss) / 1024};

    if (reporter.has({"bare", "curvista-stored", "curvista-empty"})) {
        const char* const labels[] = {"bare Qt window", "curvista, stored", "curvista, empty"};
        const auto wallAndCpu = [&reporter](const char* name) {
            const MedianRun& run = reporter.medians.at(name);
            return std::make_pair(run.wall, run.counters.at("cpu_ms"));
        };
        const std::pair<double, double> times[] = {
            wallAndCpu("bare"), wallAndCpu("curvista-stored"), wallAndCpu("curvista-empty")};
        std::printf("\n%-24s %10s %10s %10s\n", "start-up to first paint", "wall ms", "CPU ms",
                    "RSS MiB");
        for (int i = 0; i < 3; ++i)
            std::printf("%-24s %10.1f %10.1f %10.1f\n", labels[i], times[i].first, times[i].second,
                        rss[i]);
        for (int i = 1; i < 3; ++i)
            std::printf("%-24s %9.2fx %9.2fx %9.2fx   (goal <= 1.5x)\n",
                        i == 1 ? "stored / bare" : "empty / bare", times[i].first / times[0].first,
                        times[i].second / times[0].second, rss[i] / rss[0]);
    }
    benchmark::Shutdown();
    return 0;
}
