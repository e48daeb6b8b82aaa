// Runs the built velkoran-scan as a child process and collects what it left behind.
#pragma once

#include <string>
#include <vector>

namespace velkoran::testing {

struct ScannerRun {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

struct ScannerSetting {
    std::string working_folder;   // empty: the test's own
    std::string stdout_path;      // empty: captured into `out`
    bool stderr_on_terminal = false;  // a pseudo-terminal of 100 columns, captured into `err`
};

ScannerRun RunScanner(const std::vector<std::string>& args, const ScannerSetting& setting = {});

}  // namespace velkoran::testing
