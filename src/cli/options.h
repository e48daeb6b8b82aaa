// What the command line asks for, parsed once before anything is scanned.
#pragma once

#include <string>
#include <vector>

namespace velkoran::cli {

struct Options {
    bool log_on = false;
    std::string log_path;
    bool new_log = false;
    bool keep_going = false;
    bool json = false;
    bool sort = false;
    bool stats = false;
    bool read_ahead = true;
    std::vector<std::string> paths;
};

enum class Command { kScan, kHelp, kVersion, kUsageError };

struct ParsedCommandLine {
    Command command = Command::kScan;
    Options options;
    std::string usage_error;  // what was wrong, for kUsageError
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);

}  // namespace velkoran::cli
