// Runs the built velkoran-scan as a child process, optionally under a lowered resource
// limit, and collects what it left behind.
#pragma once

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velkoran::fixtures {

struct ScannerRun {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

#ifndef _WIN32
struct ResourceLimit {
    int resource;  // RLIMIT_AS, RLIMIT_NOFILE, ...
    rlim_t value;
};
#endif

// What a test does once the scanner's standard output, read through a pipe, has given its
// first bytes: send `signal`, and read on; or, with no signal, close the pipe as a reader
// that goes away.
struct OutputReaction {
    int signal = 0;
};

struct ScannerSetting {
    std::string working_folder;               // empty: the test's own
    std::string stdout_path;                  // empty: captured into `out`
    std::optional<std::string> stdin_bytes;   // fed through a pipe; nothing: /dev/null
    bool stdout_closed = false;               // started with no standard output at all
    std::optional<OutputReaction> on_output;  // stdout through a pipe, captured into `out`
    bool stderr_on_terminal = false;          // a pseudo-terminal of 100 columns, captured into `err`
    // Windows ends redirected lines with CR LF; `out` and `err` give them as LF, as POSIX
    // does, unless a test asks for the bytes as written.
    bool lines_as_written = false;
#ifndef _WIN32
    std::optional<ResourceLimit> limit;  // set in the child before it becomes the scanner
#endif
    // A child still running after this long counts as hung and is killed.
    std::chrono::seconds patience{30};
};

ScannerRun RunScanner(const std::vector<std::string>& args, const ScannerSetting& setting = {});

}  // namespace velkoran::fixtures
