// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the tutor takes to start and how much memory it holds at the main menu, each
// beside the floor (bench_floor: one Arabic label covering the display), and their ratios.
//
//   bench_startup [-n RUNS] [--size WxH] [--cold] [--program PATH] [--floor PATH]
//
// Both run full screen on a private Xvfb of the given size (1920x1080 by default), in turn: the
// tutor, the floor, the tutor, ... after one warm-up run of each. Start-up is the time from the
// exec of the program to the first drawing into one of its windows, as the X server sees it (its
// DAMAGE extension). Processor time is all the program's threads' until it is ended, two seconds
// after that drawing. Memory is the resident set (VmRSS) two seconds after that first drawing;
// the private share, the proportional set and the peak resident set (VmHWM) are printed beside it.
// The ratios are taken pair by pair, so that a machine whose speed drifts between pairs still
// compares like with like.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Memory
{
    long residentKb = 0;
    long peakKb = 0;
    long privateKb = 0;
    long proportionalKb = 0;
};

struct Run
{
    double mappedMs = 0;
    double startupMs = 0;
    // Processor time, all threads, from exec until the program is ended 2 s after its first
    // drawing: the work of starting, which the waits and the machine's other loads do not blur.
    double processorMs = 0;
    Memory memory;
};

struct Options
{
    int runs = 10;
    std::string size = "1920x1080";
    std::string program = RAQIM_PROGRAM;
    std::string floor = RAQIM_FLOOR;
    bool cold = false;
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "bench_startup: %s\n", message.c_str());
    std::exit(1);
}

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-n" && hasValue)
            options.runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--size" && hasValue)
            options.size = argv[++i];
        else if (arg == "--program" && hasValue)
            options.program = argv[++i];
        else if (arg == "--floor" && hasValue)
            options.floor = argv[++i];
        else if (arg == "--cold")
            options.cold = true;
        else
            fail("usage: bench_startup [-n RUNS] [--size WxH] [--cold] [--program PATH] "
                 "[--floor PATH]");
    }
    return options;
}

// A private X server, told to pick a free display number and write it to a pipe.
struct XServer
{
    pid_t pid = 0;
    std::string display;

    explicit XServer(const std::string &size)
    {
        int fds[2];
        if (pipe(fds) != 0)
            fail("no pipe");
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            const std::string screen = size + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        close(fds[1]);
        char buffer[32] = {};
        const ssize_t got = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (got <= 0)
            fail("Xvfb did not start (is the xvfb package installed?)");
        display = ":" + std::string(buffer, size_t(got));
        display.erase(display.find_last_not_of("\n ") + 1);
    }
    ~XServer()
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

long statusField(const std::string &path, const std::string &field)
{
    std::ifstream file(path);
    std::string line;
    long total = 0;
    while (std::getline(file, line)) {
        if (line.compare(0, field.size(), field) == 0 && line[field.size()] == ':') {
            std::istringstream in(line.substr(field.size() + 1));
            long kb = 0;
            in >> kb;
            total += kb;
        }
    }
    return total;
}

Memory memoryOf(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    Memory memory;
    memory.residentKb = statusField(proc + "/status", "VmRSS");
    memory.peakKb = statusField(proc + "/status", "VmHWM");
    memory.privateKb = statusField(proc + "/smaps_rollup", "Private_Clean")
        + statusField(proc + "/smaps_rollup", "Private_Dirty");
    memory.proportionalKb = statusField(proc + "/smaps_rollup", "Pss");
    return memory;
}

class Watcher
{
public:
    explicit Watcher(const std::string &display)
    {
        // The server may take a moment to listen after telling its display.
        for (int attempt = 0; attempt < 50; ++attempt) {
            m_connection = xcb_connect(display.c_str(), nullptr);
            if (!xcb_connection_has_error(m_connection))
                break;
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!m_connection)
            fail("cannot connect to " + display);
        const xcb_query_extension_reply_t *damage
            = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_connection,
            xcb_damage_query_version(
                m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~Watcher() { xcb_disconnect(m_connection); }

    // Starts the program and returns its time to the first drawing into one of its windows,
    // or a negative time when it ended or drew nothing within the time allowed; mappedMs is set
    // to its time to the first window mapped on the display.
    double startAndWait(const std::string &program, const std::string &display,
        const std::string &cacheFolder, pid_t &pid, double &mappedMs)
    {
        const Clock::time_point start = Clock::now();
        pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            setenv("DISPLAY", display.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("XDG_CACHE_HOME", cacheFolder.c_str(), 1);
            unsetenv("QT_SCALE_FACTOR");
            execl(program.c_str(), program.c_str(), nullptr);
            _exit(127);
        }
        std::vector<uint32_t> damages;
        double result = -1;
        mappedMs = -1;
        const Clock::time_point deadline = start + std::chrono::seconds(30);
        while (result < 0 && Clock::now() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                if (waitpid(pid, nullptr, WNOHANG) == pid) {
                    pid = 0;
                    break;
                }
                pollfd fd { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
                poll(&fd, 1, 5);
                continue;
            }
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && mappedMs < 0) {
                mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            } else if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so that no drawing comes before the watch.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                const uint32_t damage = xcb_generate_id(m_connection);
                xcb_damage_create(
                    m_connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_connection);
                damages.push_back(damage);
            } else if (type == m_damageEvent) {
                result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
            // Errors (a window that is input only cannot be watched) are let go.
            free(event);
        }
        for (const uint32_t damage : damages)
            xcb_damage_destroy(m_connection, damage);
        xcb_flush(m_connection);
        return result;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
};

Run runOnce(Watcher &watcher, const std::string &program, const std::string &display,
    const std::string &cacheFolder, bool cold)
{
    if (cold)
        std::system(("rm -rf '" + cacheFolder + "'/*").c_str());
    pid_t pid = 0;
    Run run;
    run.startupMs = watcher.startAndWait(program, display, cacheFolder, pid, run.mappedMs);
    if (run.startupMs < 0 || pid == 0)
        fail(program + " showed no window");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    run.memory = memoryOf(pid);
    kill(pid, SIGTERM);
    rusage usage {};
    wait4(pid, nullptr, 0, &usage);
    const auto ms
        = [](const timeval &time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    run.processorMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printRow(const char *name, const std::vector<double> &values, const char *unit)
{
    std::printf("  %-34s median %8.2f %s  (min %.2f, max %.2f %s)\n", name, median(values), unit,
        *std::min_element(values.begin(), values.end()),
        *std::max_element(values.begin(), values.end()), unit);
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    XServer server(options.size);
    Watcher watcher(server.display);
    char cacheTemplate[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(cacheTemplate))
        fail("no cache folder");
    const std::string cache = cacheTemplate;
    std::printf("display %s (%s), %d runs of each, alternating, after a warm-up of each\n",
        server.display.c_str(), options.size.c_str(), options.runs);
    std::printf("program %s\nfloor   %s\n%s\n", options.program.c_str(), options.floor.c_str(),
        options.cold ? "cold: the program starts with an empty cache folder each time"
                     : "warm: the program finds what the warm-up run kept in its cache folder");
    std::fflush(stdout);

    runOnce(watcher, options.program, server.display, cache, options.cold);
    runOnce(watcher, options.floor, server.display, cache, false);

    std::vector<double> mapped[2], startup[2], processor[2], resident[2], peak[2], privateMb[2],
        proportional[2];
    std::vector<double> mappedRatio, startupRatio, processorRatio, residentRatio, peakRatio;
    for (int i = 0; i < options.runs; ++i) {
        const Run program = runOnce(watcher, options.program, server.display, cache, options.cold);
        const Run floor = runOnce(watcher, options.floor, server.display, cache, false);
        int k = 0;
        for (const Run &run : { program, floor }) {
            mapped[k].push_back(run.mappedMs);
            startup[k].push_back(run.startupMs);
            processor[k].push_back(run.processorMs);
            resident[k].push_back(run.memory.residentKb / 1024.0);
            peak[k].push_back(run.memory.peakKb / 1024.0);
            privateMb[k].push_back(run.memory.privateKb / 1024.0);
            proportional[k].push_back(run.memory.proportionalKb / 1024.0);
            ++k;
        }
        mappedRatio.push_back(program.mappedMs / floor.mappedMs);
        startupRatio.push_back(program.startupMs / floor.startupMs);
        processorRatio.push_back(program.processorMs / floor.processorMs);
        residentRatio.push_back(double(program.memory.residentKb) / floor.memory.residentKb);
        peakRatio.push_back(double(program.memory.peakKb) / floor.memory.peakKb);
        std::printf("run %2d: program %6.1f ms (mapped %5.1f) %6.1f MB   floor %6.1f ms (mapped "
                    "%5.1f) %6.1f MB\n",
            i + 1, program.startupMs, program.mappedMs, program.memory.residentKb / 1024.0,
            floor.startupMs, floor.mappedMs, floor.memory.residentKb / 1024.0);
        std::fflush(stdout);
    }

    const char *names[2] = { "program", "floor" };
    for (int k = 0; k < 2; ++k) {
        std::printf("%s:\n", names[k]);
        printRow("exec to window mapped", mapped[k], "ms");
        printRow("start-up, exec to first drawing", startup[k], "ms");
        printRow("processor time, to 2 s after it", processor[k], "ms");
        printRow("resident memory (VmRSS) at 2 s", resident[k], "MB");
        printRow("peak resident memory (VmHWM)", peak[k], "MB");
        printRow("private memory at 2 s", privateMb[k], "MB");
        printRow("proportional memory (Pss) at 2 s", proportional[k], "MB");
    }
    std::printf("ratios, program / floor, pair by pair:\n");
    printRow("window mapped", mappedRatio, "x");
    printRow("start-up (first drawing)", startupRatio, "x");
    printRow("processor time", processorRatio, "x");
    printRow("resident memory", residentRatio, "x");
    printRow("peak resident memory", peakRatio, "x");
    std::system(("rm -rf '" + cache + "'").c_str());
    return 0;
}
