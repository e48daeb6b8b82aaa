// The read-ahead source must give, for every image, what a read at the moment the walk
// reaches it gives: the same texts, failures, order and log, however far ahead its reader
// got and whatever changed in the tree meanwhile, even in ways the file's times do not tell.
#include "scan_testing/read_ahead.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "scan/scan_run.h"
#include "support/file_changes.h"
#include "support/recording_scan.h"
#include "support/temp_tree.h"

namespace velkoran::fixtures {
namespace {

const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);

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
        ScanRun run(scan.Context(), scan, scan.log_file);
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
// link back up the tree that the walk passes over. The tree is dropped from memory before
// each walk with the reader ahead, so that the readers ask for every image, read the starts
// of the large ones and share the images after them.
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
    void DropTreeFromMemory() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.Path("fw")))
            if (entry.symlink_status().type() == std::filesystem::file_type::regular)
                fixtures::DropFromMemory(entry.path().string());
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
        tree.File("fw/image005-large.bin", Image(3 << 19));
        tree.File("fw/a/image050-large.bin", Image(3 << 19));
        tree.File("fw/b/image083-empty.bin", "");
        Images("fw/x.bin", 20);
        Images("fw/z", 60);
        tree.Link("fw/z/image030-loop.bin", "image030-loop.bin");
        tree.Link("fw/z/back", "..");  // a folder the walk does not enter again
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
            DropTreeFromMemory();
            ReadAheadImageSource read_ahead;
            // However busy the machine, the reader is well ahead before the walk begins.
            recording_pump_hook = [&](int pump) {
                if (pump == 1) WaitUntilAheadForTesting(read_ahead, 50);
            };
            const Outcome ahead = scan(&read_ahead, "ahead.log");
            const std::string case_name =
                std::string(sort ? "sorted" : "listing order") + (keep_going ? ", keep going" : "");
            EXPECT_NE(alone.passed_over.empty() ? alone.failure : alone.passed_over[0], "") << case_name;
            EXPECT_EQ(ahead, alone) << case_name;
        }
    }
}

// The readers start at the first image the walk has to wait for, and for nothing else: not
// on a tree the system holds (written just now, so not yet written back and dropped), and
// not for a single file read from the disk after a walk.
TEST_F(ReadAheadTest, ReadersStartOnlyWhenTheWalkWaitsForAnImage) {
    const auto readers_ran = [&](const std::vector<std::string>& paths) {
        ReadAheadImageSource read_ahead;
        RecordingScan recording;
        // In an order of its own, past the image that cannot be opened: so the first image
        // read is one the tree is dropped with, on any file system.
        recording.walk = {true, true};
        recording.images = &read_ahead;
        bool ran = false;
        recording.on_pump = [&](int) { ran = ran || ReadersRunningForTesting(read_ahead); };
        Scan(recording, paths);
        return ran || ReadersRunningForTesting(read_ahead);
    };
    LayOutMixedTree();
    Images("warm", 20);
    const std::string cold = tree.File("cold.bin", Image(2000));
    fixtures::DropFromMemory(cold);
    EXPECT_FALSE(readers_ran({tree.Path("fw")})) << "a tree held in memory";
    EXPECT_FALSE(readers_ran({tree.Path("warm"), cold})) << "a file from the disk after a walk";
    DropTreeFromMemory();
    EXPECT_TRUE(readers_ran({tree.Path("fw")})) << "a tree from the disk";
}

// Readers that start late, at the first image the walk waits for, ask for nothing before
// it: the walk has read those already.
TEST_F(ReadAheadTest, ReadersThatStartLateBeginWhereTheWalkIs) {
    Images("fw/a-held", 30);
    Images("fw/b-cold", 30);
    for (const auto& entry : std::filesystem::directory_iterator(tree.Path("fw/b-cold")))
        fixtures::DropFromMemory(entry.path().string());
    ReadAheadImageSource read_ahead;
    RecordingScan recording;
    recording.walk.sort_entries = true;
    recording.images = &read_ahead;
    std::optional<std::size_t> hinted;
    recording.on_pump = [&](int) {
        if (hinted || !ReadersRunningForTesting(read_ahead)) return;
        WaitUntilAheadForTesting(read_ahead, 60);
        hinted = ImagesHintedForTesting(read_ahead);
    };
    Scan(recording, {tree.Path("fw")});
    ASSERT_TRUE(hinted) << "no reader started";
    EXPECT_LE(*hinted, 29u);
}

// A file system whose change time is the modification time, as exFAT keeps them: a
// rewrite with its modification time put back leaves the whole stamp as it was. Mounted
// from an image file through a loop device and FUSE, so it needs root.
class ExfatMount {
public:
    explicit ExfatMount(const TempTree& tree) : image_(tree.Path("exfat.img")), folder_(tree.Folder("exfat")) {
        if (::geteuid() != 0) {
            why_not_ = "mounting needs root";
            return;
        }
        if (!Run("truncate -s 32M '" + image_ + "' && mkfs.exfat '" + image_ + "'")) {
            why_not_ = "mkfs.exfat (exfatprogs) is missing or failed";
            return;
        }
        FILE* attach = ::popen(("losetup -f --show '" + image_ + "' 2>/dev/null").c_str(), "r");
        char device[64] = {};
        if (attach == nullptr || std::fgets(device, sizeof device, attach) == nullptr) {
            if (attach != nullptr) ::pclose(attach);
            why_not_ = "no loop device can be attached";
            return;
        }
        ::pclose(attach);
        device_ = device;
        if (!device_.empty() && device_.back() == '\n') device_.pop_back();
        if (!Run("mount.exfat-fuse '" + device_ + "' '" + folder_ + "'"))
            why_not_ = "mount.exfat-fuse (exfat-fuse) cannot mount";
    }
    ~ExfatMount() {
        if (why_not_.empty()) Run("umount '" + folder_ + "'");
        if (!device_.empty()) Run("losetup -d '" + device_ + "'");
    }
    ExfatMount(const ExfatMount&) = delete;
    ExfatMount& operator=(const ExfatMount&) = delete;

    // Why it could not be mounted; empty when it is.
    const std::string& WhyNot() const { return why_not_; }
    const std::string& Folder() const { return folder_; }

private:
    static bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

    std::string image_;
    std::string folder_;
    std::string device_;
    std::string why_not_;
};

// A large image first holds the walk while the reader goes past the small ones behind it;
// then the test changes them, in ways their times do not tell, as another program could.
class ChangedBehindTheReader : public ReadAheadTest {
protected:
    static constexpr int kSmall = 40;
    enum class Change { kThroughMapping, kTimesPutBack };

    // Lays out the images below `folder`, changes each small one once the reader is past
    // them all, scans and gives the version texts in walk order.
    std::vector<std::string> ScanChanged(const std::string& folder, Change change) {
        std::filesystem::create_directories(folder);
        WriteFile(folder + "/a-large.bin", Image(4 << 20));
        std::vector<std::unique_ptr<fixtures::SharedMapping>> mappings;
        for (int i = 0; i < kSmall; ++i) {
            WriteFile(Small(folder, i), Text("OLD", i));
            mappings.push_back(std::make_unique<fixtures::SharedMapping>(Small(folder, i), Text("OLD", i).size()));
            // Dirtied now, so that the later write through the mapping moves no time.
            if (change == Change::kThroughMapping) mappings.back()->Write(Text("OLD", i));
        }
        // Longer than file times' ticks, so that the times would trust what the reader saw.
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        ReadAheadImageSource read_ahead;
        RecordingScan scan;
        scan.walk.sort_entries = true;
        scan.images = &read_ahead;
        scan.on_pump = [&](int pump) {
            if (pump != 1) return;
            WaitUntilAheadForTesting(read_ahead, kSmall + 1);
            for (int i = 0; i < kSmall; ++i) {
                if (change == Change::kThroughMapping)
                    mappings[i]->Write(Text("NEW", i));
                else
                    fixtures::RewriteKeepingTimes(Small(folder, i), Text("NEW", i));
            }
        };
        const Outcome outcome = Scan(scan, {folder});
        std::vector<std::string> versions;
        for (std::size_t i = 4; i < outcome.lines.size(); i += 3) versions.push_back(outcome.lines[i]);
        return versions;
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << path;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    static std::string Small(const std::string& folder, int i) {
        return folder + "/s" + std::to_string(100 + i) + ".bin";
    }
    static std::string Text(const char* word, int i) { return M + word + std::to_string(100 + i) + "\x01"; }
    static std::vector<std::string> NewTexts() {
        std::vector<std::string> texts;
        for (int i = 0; i < kSmall; ++i) texts.push_back("NEW" + std::to_string(100 + i));
        return texts;
    }
};

TEST_F(ChangedBehindTheReader, ImagesRewrittenThroughAMappingAreReadAsTheyStandNow) {
    EXPECT_EQ(ScanChanged(tree.Path("fw"), Change::kThroughMapping), NewTexts());
}

TEST_F(ChangedBehindTheReader, ImagesRewrittenWithTheirTimesPutBackAreReadAsTheyStandNow) {
    EXPECT_EQ(ScanChanged(tree.Path("fw"), Change::kTimesPutBack), NewTexts());
    const ExfatMount exfat(tree);
    if (!exfat.WhyNot().empty()) GTEST_SKIP() << "exFAT rows not run: " << exfat.WhyNot();
    EXPECT_EQ(ScanChanged(exfat.Folder() + "/fw", Change::kTimesPutBack), NewTexts()) << "on exFAT";
    EXPECT_EQ(ScanChanged(exfat.Folder() + "/fw-mapped", Change::kThroughMapping), NewTexts()) << "on exFAT";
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
        // From the disk, so that the readers start at the first image the walk waits for.
        DropTreeFromMemory();
        ReadAheadImageSource read_ahead;
        EXPECT_EQ(scan(&read_ahead), alone) << "run " << run;
    }
}

}  // namespace
}  // namespace velkoran::fixtures
