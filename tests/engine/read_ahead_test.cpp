// The read-ahead source must give, for every image, what a read at the moment the walk
// reaches it gives: the same texts, failures, order and log, however far ahead its reader
// got and whatever changed in the tree meanwhile.
#include "scan/read_ahead_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "scan/scan_run.h"
#include "support/recording_scan.h"
#include "support/temp_tree.h"

namespace velkoran::fixtures {
namespace {

const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);

// Readings of files changed within the file system clock's last ticks are never used, so
// a tree made by the test is left to settle before the reader may stand in for the walk.
void LetTheTreeSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(120)); }

struct Outcome {
    std::vector<std::string> lines;
    std::vector<std::string> passed_over;
    std::string failure;
    std::string log;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << outcome.lines.size() / 3 << " blocks, passed over " << outcome.passed_over.size() << ", failure \""
        << outcome.failure << "\", log " << outcome.log.size() << " bytes";
}

Outcome Scan(RecordingScan& scan, const std::vector<std::string>& paths) {
    Outcome outcome;
    try {
        ScanRun run(scan.Context());
        for (const std::string& path : paths) {
            if (std::filesystem::is_directory(path))
                run.ScanTree(path);
            else
                run.ScanFile(path);
        }
        run.Finish();
    } catch (const Failure& failure) {
        outcome.failure = failure.Message();
    }
    outcome.lines = scan.lines;
    outcome.passed_over = scan.passed_over;
    outcome.log = scan.log_on ? ReadAll(scan.log_path) : "";
    return outcome;
}

// A few hundred images in nested folders, of every kind the extractor tells apart, some
// larger than the reader takes, two that cannot be opened in the middle of it all, and a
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
    void LayOutMixedTree() {
        Images("fw", 30);
        tree.File("fw/notes.txt", M + "9\x01");
        tree.File("fw/UPPER.BIN", M + "9\x01");
        Images("fw/a", 120);
        Images("fw/a/deep", 40);
        Images("fw/b", 150);
        tree.Link("fw/b/image075-gone.bin", "nowhere");
        tree.File("fw/b/image080-large.bin", Image(300 << 10));
        tree.File("fw/b/image081-at-limit.bin", Image(ReadAheadImageSource::kMaxReadAheadBytes));
        tree.File("fw/b/image082-past-limit.bin", Image(ReadAheadImageSource::kMaxReadAheadBytes + 1));
        tree.File("fw/b/image083-empty.bin", "");
        Images("fw/x.bin", 20);
        Images("fw/z", 60);
        tree.Link("fw/z/image030-loop.bin", "image030-loop.bin");
        tree.Link("fw/z/back", "..");  // a folder the walk does not enter again
        LetTheTreeSettle();
    }
};

TEST_F(ReadAheadTest, GivesWhatTheWalkReadingAloneGives) {
    LayOutMixedTree();
    const std::vector<std::string> paths = {tree.Path("fw"), tree.Path("fw/b/image001.bin"), tree.Path("fw/b")};
    for (const bool sort : {false, true}) {
        for (const bool keep_going : {false, true}) {
            std::function<void(int)> recording_pump_hook;
            const auto scan = [&](ImageSource* images, const std::string& log) {
                RecordingScan recording;
                recording.walk = {sort, keep_going};
                recording.log_on = true;
                recording.append = false;
                recording.log_path = tree.Path(log);
                recording.on_pump = recording_pump_hook;
                if (images != nullptr) recording.images = images;
                return Scan(recording, paths);
            };
            const Outcome alone = scan(nullptr, "alone.log");
            ReadAheadImageSource read_ahead;
            // However busy the machine, the reader is well ahead before the walk begins.
            recording_pump_hook = [&](int pump) {
                if (pump == 1) read_ahead.WaitUntilPreparedForTesting(50);
            };
            const Outcome ahead = scan(&read_ahead, "ahead.log");
            const std::string case_name = std::string(sort ? "sorted" : "listing order") + (keep_going ? ", keep going" : "");
            EXPECT_NE(alone.passed_over.empty() ? alone.failure : alone.passed_over[0], "") << case_name;
            EXPECT_EQ(ahead, alone) << case_name;
            EXPECT_GT(read_ahead.ReadingsUsedForTesting(), 0u) << case_name;
        }
    }
}

// A large image first holds the walk while the reader prepares the small ones behind it
// (all but the first few, which are the walk's own to read); then the test changes them,
// as another program could.
class ChangedBehindTheReader : public ReadAheadTest {
protected:
    static constexpr int kSmall = 100;
    static constexpr int kPrepared = kSmall + 1 - static_cast<int>(ReadAheadImageSource::kImagesLeftToTheWalk);
    RecordingScan scan;
    ReadAheadImageSource read_ahead;

    void SetUp() override {
        tree.File("fw/a-large.bin", Image(ReadAheadImageSource::kMaxReadAheadBytes * 4));
        for (int i = 0; i < kSmall; ++i) tree.File(SmallName(i), M + "OLD" + std::to_string(100 + i) + "\x01");
        LetTheTreeSettle();
        scan.walk = {true, true};
        scan.images = &read_ahead;
    }
    static std::string SmallName(int i) { return "fw/s" + std::to_string(100 + i) + ".bin"; }
    std::string Small(int i) const { return tree.Path(SmallName(i)); }
    // Before the walk's first entry, once the reader has prepared every small image.
    void OnceAllArePrepared(const std::function<void()>& change) {
        scan.on_pump = [&, change](int pump) {
            if (pump != 1) return;
            read_ahead.WaitUntilPreparedForTesting(kPrepared);
            change();
        };
    }
};

TEST_F(ChangedBehindTheReader, UnchangedImagesAreTakenFromTheReader) {
    OnceAllArePrepared([] {});
    Scan(scan, {tree.Path("fw")});
    EXPECT_EQ(read_ahead.ReadingsUsedForTesting(), static_cast<std::uint64_t>(kPrepared));
}

TEST_F(ChangedBehindTheReader, RemovedRewrittenAndReplacedImagesAreReadAnew) {
    OnceAllArePrepared([&] {
        for (int i = 0; i < kSmall; i += 3) std::filesystem::remove(Small(i));
        // The same size, so only the file's times tell.
        for (int i = 1; i < kSmall; i += 3) tree.File(SmallName(i), M + "NEW" + std::to_string(100 + i) + "\x01");
        // Another file under the same name.
        for (int i = 2; i < kSmall; i += 3) {
            const std::string other = tree.File("other.bin", M + "REPLACED\x01");
            std::filesystem::rename(other, Small(i));
        }
    });
    const Outcome outcome = Scan(scan, {tree.Path("fw")});
    EXPECT_EQ(read_ahead.ReadingsUsedForTesting(), 0u);
    ASSERT_EQ(outcome.passed_over.size(), 34u);
    EXPECT_EQ(outcome.passed_over[0], Small(0) + ": Cannot open file \"" + Small(0) + "\". No such file or directory");
    std::vector<std::string> versions;
    for (std::size_t i = 4; i < outcome.lines.size(); i += 3) versions.push_back(outcome.lines[i]);
    ASSERT_EQ(versions.size(), 66u);
    EXPECT_EQ(versions[0], "NEW101");
    EXPECT_EQ(versions[1], "REPLACED");
}

TEST_F(ReadAheadTest, ALogInsideTheTreeReadsAsItStandsWhenTheWalkReachesIt) {
    LayOutMixedTree();
    std::filesystem::remove(tree.Path("fw/b/image075-gone.bin"));
    const auto scan = [&](ImageSource* images) {
        RecordingScan recording;
        recording.walk.sort_entries = true;
        recording.log_on = true;
        recording.append = false;
        recording.log_path = tree.Path("fw/b/image099-log.bin");
        if (images != nullptr) recording.images = images;
        return Scan(recording, {tree.Path("fw")});
    };
    const Outcome alone = scan(nullptr);
    for (int run = 0; run < 3; ++run) {
        ReadAheadImageSource read_ahead;
        EXPECT_EQ(scan(&read_ahead), alone) << "run " << run;
    }
}

}  // namespace
}  // namespace velkoran::fixtures
