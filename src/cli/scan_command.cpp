#include "scan_command.h"

#include <chrono>
#include <exception>
#include <memory>
#include <new>
#include <optional>

#include "cli_seams.h"
#include "cli_sink.h"
#include "console.h"
#include "system/start_path.h"
#include "system/stop_requests.h"
#include "scan/read_ahead_source.h"
#include "scan/scan_run.h"

namespace velkoran::cli {

namespace {

std::unique_ptr<ImageSource> ImageSourceFor(const Options& options) {
    if (options.read_ahead) return std::make_unique<ReadAheadImageSource>();
    return std::make_unique<ImmediateImageSource>();
}

}  // namespace

int ExitStatusOf(const Failure& failure) {
    if (failure.Kind() != FailureKind::kStopped) return kExitFailed;
    const int requested = StopRequestExitStatus();
    // A stop that nobody requested counts as a reader that went away, so zero here gives 141.
    return requested != 0 ? requested : kExitReaderGone;
}

int RunScanCommand(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    Console console(StreamText::kUtf8);
    CliSink sink(options, console);
    OptionsLogSettings log_settings(options);
    TextFile log_file;
    StopRequestPump pump;
    const std::unique_ptr<ImageSource> images = ImageSourceFor(options);
    const ScanContext scan{sink, pump, *images, {options.sort, options.keep_going}};

    std::optional<Failure> ended_by;
    try {
        ScanRun run(scan, log_settings, log_file);
        for (const std::string& given : options.paths) {
            pump.ProcessEvents();
            const std::string path = StartPath(given);
            if (NamesFolder(path))
                run.ScanTree(path);
            else
                run.ScanFile(path);
        }
        run.Finish();
        console.Flush();
    } catch (const Failure& failure) {
        ended_by = failure;
    } catch (const std::bad_alloc&) {
        ended_by = OutOfMemoryFailure();
    } catch (const std::exception& error) {
        ended_by = Failure(FailureKind::kUnknown, error.what());
    }
    if (ended_by && ended_by->Kind() != FailureKind::kStopped)
        console.FinalReport(ErrorReportText(ended_by->Message()));
    else
        console.FinalFlush();  // a stop keeps the results so far, in whole blocks
    if (options.stats) {
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        console.FinalReport(StatsLine(sink.Stats(), options.keep_going, seconds.count()));
    }
    console.Finish();
    if (ended_by) return ExitStatusOf(*ended_by);
    return sink.Stats().failed == 0 ? kExitAllRead : kExitFailed;
}

}  // namespace velkoran::cli
