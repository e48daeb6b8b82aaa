#include "scan_command.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <system_error>

#include "cli_host.h"
#include "console.h"
#include "platform/failure.h"
#include "scan/scan_run.h"

namespace velkoran::cli {

namespace {

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace

int RunScanCommand(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    Console console;
    CliHost host(options, console);
    bool ended_by_failure = false;
    try {
        ScanRun run(host);
        for (const std::string& path : options.paths) {
            if (IsFolder(path))
                run.Folder(path);
            else
                run.SingleFile(path);
        }
        run.Finish();
        console.Flush();
    } catch (const Failure& failure) {
        ended_by_failure = true;
        console.Report(ErrorReportText(failure.Message()));
    } catch (const std::exception& error) {
        ended_by_failure = true;
        console.Report(ErrorReportText(error.what()));
    }
    if (options.stats) {
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        console.Report(StatsLine(host.Stats(), options.keep_going, seconds.count()));
    }
    console.Finish();
    const bool all_read = !ended_by_failure && host.Stats().failed == 0 && !console.StdoutFailed();
    return all_read ? kExitAllRead : kExitFailed;
}

}  // namespace velkoran::cli
