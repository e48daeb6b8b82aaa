// Drives the desktop program's main window headless over one folder tree: the start folder
// set, SCAN pressed, the completion message closed by a timer, several times over, to set
// the window's scan beside velkoran-scan's and to see whether the window keeps answering.
//
// Usage: window_scan_bench [--runs N] [--warmup N] [--log FILE] FOLDER
// Without --log the log switch is off, as velkoran-scan runs without --log; with it, each
// run starts FILE anew. The memo is emptied before each run. Prints one line per timed
// run and a summary line of key=value pairs for the scripts.
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "controls/application.h"
#include "peers/toolkit.h"
#include "system/failure.h"
#include "qt/memo_view.h"
#include "qt/widget_of.h"
#include "ui/Unit2.h"
#include "ui/program_windows.h"
#include "ui/search.h"
#include "window_scan_probe.h"

namespace velkoran::bench {
namespace {

struct Options {
    int runs = 5;
    int warmup = 1;
    std::string log;
    std::string folder;
};

[[noreturn]] void Usage() {
    std::fputs("usage: window_scan_bench [--runs N] [--warmup N] [--log FILE] FOLDER\n", stderr);
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--runs" && has_value)
            options.runs = std::atoi(argv[++i]);
        else if (arg == "--warmup" && has_value)
            options.warmup = std::atoi(argv[++i]);
        else if (arg == "--log" && has_value)
            options.log = argv[++i];
        else if (options.folder.empty() && !arg.starts_with("--"))
            options.folder = arg;
        else
            Usage();
    }
    if (options.folder.empty() || options.runs < 1 || options.warmup < 0) Usage();
    return options;
}

long ResidentKib(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(prefix)) return std::atol(line.c_str() + prefix.size());
    return -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrepareWindow(const Options& options) {
    Form1->Show();
    QApplication::processEvents();
    if (!DirMode) throw Failure(FailureKind::kUnknown, "the main window did not apply its start-up defaults");
    Form2->DirectoryListBox1->SetDirectory(options.folder);
    Form1->CheckBox1->SetChecked(!options.log.empty());
    if (!options.log.empty()) {
        Form1->RadioButton2->SetChecked(true);
        LogPath = options.log;
    }
}

int Bench(const Options& options) {
    PrepareWindow(options);
    auto* scan = static_cast<QAbstractButton*>(WidgetOf(*Form1->Button1));
    ScanProbe probe(*Form1->Memo1);
    const long baseline_kib = ResidentKib("VmRSS");

    std::vector<RunFigures> runs;
    for (int i = 0; i < options.warmup + options.runs; ++i) {
        Form1->Memo1->Lines().Clear();
        QApplication::processEvents();
        const RunFigures run = probe.Run(*scan);
        if (!run.completed) {
            std::fprintf(stderr, "window_scan_bench: the run ended with \"%s\"\n", run.message.c_str());
            return 1;
        }
        if (i < options.warmup) continue;
        runs.push_back(run);
        std::printf(
            "run %zu: %.3f s, %d blocks, first %d blocks %.3f s, last %d blocks %.3f s, "
            "timer %d ticks, longest gap %.1f ms\n",
            runs.size(), run.seconds, run.blocks, kTimedBlocks, run.first_blocks_seconds, kTimedBlocks,
            run.last_blocks_seconds, run.timer_ticks, run.max_timer_gap_ms);
    }

    std::vector<double> seconds, first, last;
    double max_gap = 0;
    for (const RunFigures& run : runs) {
        seconds.push_back(run.seconds);
        first.push_back(run.first_blocks_seconds);
        last.push_back(run.last_blocks_seconds);
        max_gap = std::max(max_gap, run.max_timer_gap_ms);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // The memo's text as UTF-16, as a text area would hold it, with one line end each;
    // counted once the peak is taken, as the count makes a copy of the text.
    const long long memo_text_bytes =
        2 * (static_cast<const MemoView*>(WidgetOf(*Form1->Memo1))->PlainText().size() + 1);
    std::printf(
        "summary: runs=%zu median_seconds=%.4f blocks=%d first_blocks_seconds=%.4f "
        "last_blocks_seconds=%.4f max_timer_gap_ms=%.1f baseline_rss_kib=%ld peak_rss_kib=%ld "
        "memo_text_bytes=%lld\n",
        runs.size(), Median(seconds), runs.back().blocks, Median(first), Median(last), max_gap, baseline_kib,
        usage.ru_maxrss, memo_text_bytes);
    return 0;
}

}  // namespace
}  // namespace velkoran::bench

int main(int argc, char** argv) {
    using namespace velkoran;
    const bench::Options options = bench::ParseOptions(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application->Initialize(argc, argv);
    CreateProgramWindows();
    int status = 1;
    try {
        status = bench::Bench(options);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "window_scan_bench: %s\n", ErrorReportText(failure.what()).c_str());
    }
    Application->DestroyForms();
    // Taken down now, as the program does, not by the exit handlers after the toolkit's
    // own globals are gone.
    ShutDownToolkit();
    return status;
}
