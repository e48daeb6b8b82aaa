#include "scanner_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "temp_tree.h"

namespace velkoran::fixtures {

namespace {

// Only calls that are safe between fork and exec in a process with threads.
[[noreturn]] void BecomeScanner(char* const* argv, const ScannerSetting& setting, const std::string& out_path,
                                const std::string& err_path, int terminal, int out_pipe, int in_pipe) {
    if (!setting.working_folder.empty() && ::chdir(setting.working_folder.c_str()) != 0) ::_exit(126);
    const int in = in_pipe >= 0 ? in_pipe : ::open("/dev/null", O_RDONLY);
    const int out = out_pipe >= 0 ? out_pipe : ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = terminal >= 0 ? terminal : ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(126);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    if (setting.stdout_closed) ::close(STDOUT_FILENO);
    ::close_range(3, ~0U, 0);
    // Last, so that the limit is what the scanner meets, as `ulimit` in a shell would set it.
    if (setting.limit) {
        const rlimit lowered{setting.limit->value, setting.limit->value};
        if (::setrlimit(setting.limit->resource, &lowered) != 0) ::_exit(126);
    }
    ::execv(VELKORAN_SCAN_BINARY, argv);
    ::_exit(127);
}

// Reads `fd` until the child has closed its end (end of file, or EIO on a terminal). With
// a reaction, once the first bytes came: sends its signal and reads on, or with no signal
// stops reading, as a reader that goes away. A child that does not finish in time is
// killed, so that no test can hang.
std::string Drain(int fd, pid_t child, std::chrono::steady_clock::time_point give_up,
                  const std::optional<OutputReaction>& reaction = std::nullopt) {
    std::string text;
    char chunk[65536];
    while (std::chrono::steady_clock::now() < give_up) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) return text;
        const bool first = text.empty();
        text.append(chunk, static_cast<std::size_t>(n));
        if (!first || !reaction) continue;
        if (reaction->signal == 0) return text;
        ::kill(child, reaction->signal);
    }
    ::kill(child, SIGKILL);
    return text;
}

int WaitFor(pid_t child, std::chrono::steady_clock::time_point give_up) {
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > give_up) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ScannerRun RunScanner(const std::vector<std::string>& args, const ScannerSetting& setting) {
    const TempTree scratch;
    const std::string out_path = setting.stdout_path.empty() ? scratch.Path("out") : setting.stdout_path;
    const std::string err_path = scratch.Path("err");

    int master = -1, slave = -1;
    if (setting.stderr_on_terminal) {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 100;
        if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    }

    std::vector<std::string> words{VELKORAN_SCAN_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int out_pipe[2] = {-1, -1};
    if (setting.on_output && ::pipe2(out_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    int in_pipe[2] = {-1, -1};
    if (setting.stdin_bytes && ::pipe2(in_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) BecomeScanner(argv.data(), setting, out_path, err_path, slave, out_pipe[1], in_pipe[0]);

    const auto give_up = std::chrono::steady_clock::now() + setting.patience;
    std::thread feed;
    if (setting.stdin_bytes) {
        ::close(in_pipe[0]);
        feed = std::thread([fd = in_pipe[1], bytes = *setting.stdin_bytes] {
            // A scanner that stops reading makes the write fail, not this process end.
            sigset_t broken_pipe;
            sigemptyset(&broken_pipe);
            sigaddset(&broken_pipe, SIGPIPE);
            ::pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            ::close(fd);
        });
    }
    ScannerRun run;
    if (setting.on_output) {
        ::close(out_pipe[1]);
        run.out = Drain(out_pipe[0], child, give_up, setting.on_output);
        ::close(out_pipe[0]);
    }
    if (setting.stderr_on_terminal) {
        ::close(slave);
        run.err = Drain(master, child, give_up);
        ::close(master);
    }
    run.status = WaitFor(child, give_up);
    if (feed.joinable()) feed.join();
    if (setting.stdout_path.empty() && !setting.on_output) run.out = ReadAll(out_path);
    if (!setting.stderr_on_terminal) run.err = ReadAll(err_path);
    return run;
}

}  // namespace velkoran::fixtures
