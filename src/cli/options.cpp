/*
 * Turns the argument vector into a ParsedCommandLine: a command to run, the scan options with
 * their paths, or the text of a usage error. getopt_long does the splitting by the table of long
 * options, and the checks that span several options come after its loop. Nothing is printed here;
 * the caller shows the error text. The parser works through getopt's global variables, so two
 * threads must not parse at once.
 */
#include "options.h"

#include <getopt.h>

namespace velkoran::cli {

namespace {

// Values above any character, so that no long option is mistaken for a short one.
enum OptionId : int {
    kLog = 256,
    kNewLog,
    kKeepGoing,
    kJson,
    kSort,
    kStats,
    kNoReadAhead,
    kHelp,
    kVersion,
};

constexpr option kLongOptions[] = {
    {"log", required_argument, nullptr, kLog},
    {"new-log", no_argument, nullptr, kNewLog},
    {"keep-going", no_argument, nullptr, kKeepGoing},
    {"json", no_argument, nullptr, kJson},
    {"sort", no_argument, nullptr, kSort},
    {"stats", no_argument, nullptr, kStats},
    {"no-read-ahead", no_argument, nullptr, kNoReadAhead},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

const char* LongName(int id) {
    for (const option& o : kLongOptions)
        if (o.val == id) return o.name;
    return nullptr;
}

ParsedCommandLine UsageError(std::string text) {
    ParsedCommandLine parsed;
    parsed.command = Command::kUsageError;
    parsed.usage_error = std::move(text);
    return parsed;
}

// getopt reports a bad option only by its id; the argument itself says more.
std::string BadOption(int id, const char* argument) {
    // Only --log takes a value, so its id here means the value is missing; another known id means
    // one was given, as in --json=1. An unknown short option arrives as its character, an unknown
    // or ambiguous long one as 0.
    if (id == kLog) return "option '--log' needs a FILE";
    if (const char* name = LongName(id)) return "option '--" + std::string(name) + "' takes no value";
    if (id != 0) return "unknown option '-" + std::string(1, static_cast<char>(id)) + "'";
    return "unknown option '" + std::string(argument) + "'";
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    ParsedCommandLine parsed;
    Options& options = parsed.options;
    opterr = 0;
    // In glibc, 0 makes getopt start afresh, its internal state included.
    optind = 0;
    int id;
    // The leading ':' makes a missing argument distinguishable from an unknown option.
    while ((id = getopt_long(argc, argv, ":", kLongOptions, nullptr)) != -1) {
        switch (id) {
            case kLog:
                // Kept apart from the path, so that an empty FILE, as in --log=, still satisfies
                // --new-log.
                options.log_on = true;
                options.log_path = optarg;
                break;
            case kNewLog: options.new_log = true; break;
            case kKeepGoing: options.keep_going = true; break;
            case kJson: options.json = true; break;
            case kSort: options.sort = true; break;
            case kStats: options.stats = true; break;
            case kNoReadAhead: options.read_ahead = false; break;
            // Returns at once: --help --bogus shows the help, while --bogus --help is a usage
            // error.
            case kHelp: parsed.command = Command::kHelp; return parsed;
            case kVersion: parsed.command = Command::kVersion; return parsed;
            default: return UsageError(BadOption(optopt, argv[optind - 1]));
        }
    }
    if (options.new_log && !options.log_on) return UsageError("option '--new-log' needs '--log FILE'");
    // getopt moves paths behind the options by default, so those written before an option are
    // found here too.
    for (int i = optind; i < argc; ++i) options.paths.emplace_back(argv[i]);
    if (options.paths.empty()) return UsageError("no PATH given");
    return parsed;
}

}  // namespace velkoran::cli
