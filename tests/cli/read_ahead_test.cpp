// velkoran-scan reads images ahead on a worker thread. Whatever the worker got to first,
// what the scanner prints, logs and reports must be what the engine gives when it reads
// every image itself at the moment the walk reaches it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "cli/cli_host.h"
#include "cli/image_read_ahead.h"
#include "cli/scan_stats.h"
#include "platform/cp1251.h"
#include "scan/scan_run.h"
#include "support/scanner_process.h"
#include "support/recording_host.h"
#include "support/temp_tree.h"

namespace velkoran::testing {
namespace {

const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);

// The engine alone, with the scanner's choices: a new log, --sort and --keep-going as asked.
class ReferenceHost : public RecordingHost {
public:
    ReferenceHost(bool sort, bool keep_going) : sort_(sort), keep_going_(keep_going) {}
    bool SortEntries() override { return sort_; }
    void ImageReported(const std::string&, const std::string& version, std::int64_t bytes) override {
        ++stats.images;
        ++(version == kNoDataText ? stats.no_data : stats.with_version);
        stats.bytes += static_cast<std::uint64_t>(bytes);
    }
    bool PassOverFailedImage(const std::string& path, const Failure& failure) override {
        if (!keep_going_) return false;
        ++stats.failed;
        passed_over += cli::PassedOverText(path, failure) + "\n";
        return true;
    }

    cli::ScanStats stats;
    std::string passed_over;

private:
    bool sort_;
    bool keep_going_;
};

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
    std::string log;
};

std::string WithoutSeconds(const std::string& err) {
    return std::regex_replace(err, std::regex("seconds=[0-9]+\\.[0-9]+"), "seconds=");
}

Outcome Reference(const std::vector<std::string>& paths, bool sort, bool keep_going, const std::string& log) {
    ReferenceHost host(sort, keep_going);
    host.log_on = true;
    host.append = false;
    host.log_path = log;
    std::string ending;
    try {
        ScanRun run(host);
        for (const std::string& path : paths) {
            if (std::filesystem::is_directory(path))
                run.Folder(path);
            else
                run.SingleFile(path);
        }
        run.Finish();
    } catch (const Failure& failure) {
        ending = ErrorReportText(failure.Message()) + "\n";
    }
    Outcome expected;
    for (std::size_t i = 0; i < host.lines.size(); ++i) {
        const std::string& line = host.lines[i];
        expected.out += (i % 3 == 1 && line == kNoDataText ? Cp1251ToUtf8(kNoDataText) : line) + "\n";
    }
    expected.err = host.passed_over + ending + WithoutSeconds(cli::StatsLine(host.stats, keep_going, 0.0)) + "\n";
    expected.log = ReadAll(log);
    expected.status = ending.empty() && host.stats.failed == 0 ? 0 : 1;
    return expected;
}

// A few hundred images in nested folders, of every kind the extractor tells apart, some
// larger than the worker takes, two that cannot be opened in the middle of it all, and a
// link back up the tree that the walk passes over.
class ReadAheadTest : public ::testing::Test {
protected:
    TempTree tree;
    std::mt19937 random{2024};

    std::string Image(std::size_t size) {
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(random() % 251 + 2);  // no stop byte by chance
        const std::string texts[] = {M + "V1." + std::to_string(random() % 100) + "\x01", "STACKEND__S_7__\xFF",
                                     M + "___\x01", ""};
        const std::string& text = texts[random() % 4];
        if (size > text.size()) bytes.replace(random() % (size - text.size()), text.size(), text);
        return bytes;
    }
    void Images(const std::string& folder, int count) {
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/image%03d.bin", i);
            tree.File(folder + name, Image(random() % 3000));
        }
    }
    void SetUp() override {
        Images("fw", 30);
        tree.File("fw/notes.txt", M + "9\x01");
        tree.File("fw/UPPER.BIN", M + "9\x01");
        Images("fw/a", 120);
        Images("fw/a/deep", 40);
        Images("fw/b", 150);
        tree.Link("fw/b/image075-gone.bin", "nowhere");
        tree.File("fw/b/image080-large.bin", Image(300 << 10));
        tree.File("fw/b/image081-at-limit.bin", Image(cli::ImageReadAhead::kMaxImageBytes));
        tree.File("fw/b/image082-past-limit.bin", Image(cli::ImageReadAhead::kMaxImageBytes + 1));
        tree.File("fw/b/image083-empty.bin", "");
        Images("fw/x.bin", 20);
        Images("fw/z", 60);
        tree.Link("fw/z/image030-loop.bin", "image030-loop.bin");
        tree.Link("fw/z/back", "..");  // a folder the walk does not enter again
    }
};

TEST_F(ReadAheadTest, OutputLogAndMessagesAreThoseOfTheEngineReadingAlone) {
    const std::vector<std::string> paths = {tree.Path("fw"), tree.Path("fw/b/image001.bin"), tree.Path("fw/b")};
    for (const bool sort : {false, true}) {
        for (const bool keep_going : {false, true}) {
            const std::string case_name = std::string(sort ? "--sort" : "listing order") +
                                          (keep_going ? " --keep-going" : "");
            const Outcome expected = Reference(paths, sort, keep_going, tree.Path("expected.log"));
            ASSERT_NE(expected.err.find("Cannot open file"), std::string::npos) << case_name;

            std::vector<std::string> args = {"--log", tree.Path("scanner.log"), "--new-log", "--stats"};
            if (sort) args.push_back("--sort");
            if (keep_going) args.push_back("--keep-going");
            args.insert(args.end(), paths.begin(), paths.end());
            const ScannerRun run = RunScanner(args);

            EXPECT_EQ(run.status, expected.status) << case_name;
            EXPECT_EQ(run.out, expected.out) << case_name;
            EXPECT_EQ(WithoutSeconds(run.err), expected.err) << case_name;
            EXPECT_EQ(ReadAll(tree.Path("scanner.log")), expected.log) << case_name;
        }
    }
}

}  // namespace
}  // namespace velkoran::testing
