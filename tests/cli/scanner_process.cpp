/*
 * Starts the scanner with its standard streams redirected, waits for it and gathers its status and
 * text. Captured files are read after the child has ended, but a terminal is drained while it
 * runs, because a full terminal buffer would block the child. A child that outlasts the time limit
 * is killed and reported with status -1.
 */
#include "scanner_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "support/temp_tree.h"

namespace velkoran::testing {

namespace {

// DrainTerminal and WaitFor each start their own deadline from this, so a run on a terminal can
// take up to twice as long.
constexpr auto kPatience = std::chrono::seconds(30);

// Reads the terminal's side until the child has closed its end. A child that does not
// finish in time is killed, so that no test can hang.
std::string DrainTerminal(int master, pid_t child) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    char chunk[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{master, POLLIN, 0};
        // The short timeout brings the loop back to its deadline check even when the child prints
        // nothing.
        if (::poll(&ready, 1, 100) <= 0) continue;
        const ssize_t n = ::read(master, chunk, sizeof chunk);
        if (n <= 0) return text;  // EIO once the child's side is closed
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::kill(child, SIGKILL);
    return text;
}

int WaitFor(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    // WNOHANG gives 0 while the child still runs. After a kill the loop goes on until the child is
    // reaped, so no zombie is left.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) ::kill(child, SIGKILL);
        ::usleep(1000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ScannerRun RunScanner(const std::vector<std::string>& args, const ScannerSetting& setting) {
    // Must live until the end of the function, since the captured files in it are read last.
    TempTree scratch;
    const std::string out_path = setting.stdout_path.empty() ? scratch.Path("out") : setting.stdout_path;
    const std::string err_path = scratch.Path("err");

    int master = -1, slave = -1;
    if (setting.stderr_on_terminal) {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 100;
        if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (setting.stderr_on_terminal) {
        // The actions run in the order they are added, so the slave is copied onto standard error
        // before its own descriptor is closed.
        posix_spawn_file_actions_adddup2(&actions, slave, STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, slave);
        posix_spawn_file_actions_addclose(&actions, master);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (!setting.working_folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, setting.working_folder.c_str());

    std::vector<std::string> words{VELKORAN_SCAN_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, which must not change or grow from here until
    // the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, VELKORAN_SCAN_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start velkoran-scan");

    ScannerRun run;
    // The parent's copy of the slave has to go first: while it is open, the master would not
    // report the end when the child exits.
    if (setting.stderr_on_terminal) {
        ::close(slave);
        run.err = DrainTerminal(master, child);
        ::close(master);
    }
    run.status = WaitFor(child);
    if (setting.stdout_path.empty()) run.out = ReadAll(out_path);
    if (!setting.stderr_on_terminal) run.err = ReadAll(err_path);
    return run;
}

}  // namespace velkoran::testing
