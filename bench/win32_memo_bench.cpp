// Times the Win32 memo filling as a scan fills it: 25,000 report blocks of three lines
// through the main window's report sink, events pumped before each block, to show that a
// block costs as much at 75,000 lines as at the start.
//
// Usage: win32_memo_bench [--runs N]
// Fills the emptied memo N times (default 3), since a loaded machine makes single windows
// jumpy, and prints for each 3,000-line window the median over the runs of its
// milliseconds per 1,000 lines, then the first and the last window and the last over the
// first.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/application.h"
#include "controls/memo.h"
#include "scan/report_log.h"
#include "system/path_separator.h"
#include "main_window_seams.h"

namespace velkoran::bench {
namespace {

constexpr int kBlocks = 25000;
constexpr int kLinesPerBlock = 3;
constexpr int kBlocksPerWindow = 1000;
constexpr double kLinesPerWindow = kBlocksPerWindow * kLinesPerBlock;

using Clock = std::chrono::steady_clock;

// "данных" in Windows-1251 follows the version, as in an image's own version text.
std::string VersionText(int block) { return "FW_" + std::to_string(block) + "_V1.23 \xe4\xe0\xed\xed\xfb\xf5"; }

// A hundred images to a folder, as a large tree holds them.
std::string ImagePath(int block) {
    const std::string sep(1, kPathSeparator);
    return "C:" + sep + "tree" + sep + "folder " + std::to_string(block / 100) + sep + "image" + std::to_string(block) +
           ".bin";
}

// The milliseconds per 1,000 lines of each window of kBlocksPerWindow blocks.
std::vector<double> FillMemo(TMemo& memo) {
    MemoSink sink(memo);
    std::vector<double> per_thousand;
    Clock::time_point window_start = Clock::now();
    for (int block = 0; block < kBlocks; ++block) {
        Application->ProcessMessages();
        const std::string version = VersionText(block);
        const std::string path = ImagePath(block);
        const std::string path_line = PathLine(path);
        sink.BlockReported({version, path, path_line, 4096});
        if ((block + 1) % kBlocksPerWindow != 0) continue;
        const Clock::time_point now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - window_start).count();
        per_thousand.push_back(ms * 1000.0 / kLinesPerWindow);
        window_start = now;
    }
    // The lines still waiting for their batch are part of the fill.
    FlushPendingMemoLines();
    return per_thousand;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int Run(int runs) {
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetClientSize(713, 740);
    auto* memo = new TMemo(form);
    memo->SetBounds(0, 0, 713, 513);
    form->Show();
    Application->ProcessMessages();

    std::vector<std::vector<double>> by_window(kBlocks / kBlocksPerWindow);
    std::vector<double> totals_ms;
    for (int run = 0; run < runs; ++run) {
        memo->Lines().Clear();
        FlushPendingMemoLines();
        Application->ProcessMessages();
        const Clock::time_point start = Clock::now();
        const std::vector<double> per_thousand = FillMemo(*memo);
        totals_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        for (std::size_t i = 0; i < per_thousand.size(); ++i) by_window[i].push_back(per_thousand[i]);
    }

    std::vector<double> per_thousand;
    for (const std::vector<double>& window : by_window) per_thousand.push_back(Median(window));
    std::printf("%10s  %s\n", "lines", "ms per 1,000 lines (median of runs)");
    for (std::size_t i = 0; i < per_thousand.size(); ++i)
        std::printf("%10d  %8.3f\n", static_cast<int>((i + 1) * kLinesPerWindow), per_thousand[i]);
    std::printf("%d runs; the memo holds %d lines, filled in a median %.0f ms\n", runs, memo->Lines().Count(),
                Median(totals_ms));
    std::printf("first window %.3f ms, last window %.3f ms per 1,000 lines: last/first %.2f\n", per_thousand.front(),
                per_thousand.back(), per_thousand.back() / per_thousand.front());
    Application->DestroyForms();
    return 0;
}

}  // namespace
}  // namespace velkoran::bench

int main(int argc, char** argv) {
    const bool runs_given = argc == 3 && std::string(argv[1]) == "--runs";
    const int runs = runs_given ? std::atoi(argv[2]) : 3;
    if ((argc != 1 && !runs_given) || runs < 1) {
        std::fputs("usage: win32_memo_bench [--runs N]\n", stderr);
        return 2;
    }
    velkoran::Application->Initialize(argc, argv);
    return velkoran::bench::Run(runs);
}
