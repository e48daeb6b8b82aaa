/*
 * Forks, turns the child into the scanner and polls for its end until a deadline. The child's
 * output goes to scratch files rather than pipes, so it cannot block on a full pipe while the
 * parent only waits. The files are read after the child has been reaped, when it can write no
 * more.
 */
#include "scanner_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/temp_tree.h"

namespace velkoran::testing {

namespace {

// Long enough for the 2 GiB image; a child still running then counts as hung.
constexpr auto kGiveUpAfter = std::chrono::seconds(90);

[[noreturn]] void BecomeScanner(const std::vector<std::string>& args, std::optional<ResourceLimit> limit,
                                const std::string& out_path, const std::string& err_path) {
    // Soft and hard limits are lowered together, and only after the fork, so the test process
    // keeps its own.
    if (limit) {
        const rlimit lowered{limit->value, limit->value};
        if (::setrlimit(limit->resource, &lowered) != 0) ::_exit(126);
    }
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(126);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::close(in);
    ::close(out);
    ::close(err);
    // The pointers borrow from `args`, which stays alive until execv replaces the process; execv
    // needs the closing null.
    std::vector<char*> argv{const_cast<char*>(VELKORAN_SCAN_BINARY)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(VELKORAN_SCAN_BINARY, argv.data());
    ::_exit(127);
}

}  // namespace

ScannerOutcome RunScannerChild(const std::vector<std::string>& args, std::optional<ResourceLimit> limit) {
    const TempTree scratch;
    const std::string out_path = scratch.Path("stdout");
    const std::string err_path = scratch.Path("stderr");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) BecomeScanner(args, limit, out_path, err_path);

    int wait_status = 0;
    const auto give_up = std::chrono::steady_clock::now() + kGiveUpAfter;
    while (::waitpid(child, &wait_status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > give_up) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &wait_status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ScannerOutcome outcome;
    // A child ended by a signal, including the kill at the deadline, has no exit code and gives
    // -1.
    outcome.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    outcome.out = ReadAll(out_path);
    outcome.err = ReadAll(err_path);
    return outcome;
}

}  // namespace velkoran::testing
