/*
 * Runs ScanFolder over real temporary trees and compares what a recording host saw: the paths
 * reported, the pumps counted, the lines written and the folders passed over. Each walk test lays
 * out a tree, hands the host's Context() to ScanFolder and then reads the host. A sorting host
 * gives a fixed order, so paths can be spelled out; an unsorted one is checked against a second
 * reading of the same folders. Failures leave the walk as exceptions, so paths recorded before the
 * throw can still be checked. The last test covers ExtensionOf alone.
 */
#include "folder_walk.h"
#include "tree_walk.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#endif

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "scan/scan_run.h"
#include "support/recording_scan.h"
#include "support/temp_tree.h"
#include "system/path_separator.h"

namespace velkoran {
namespace {

namespace fs = std::filesystem;
using fixtures::RecordingScan;
using fixtures::TempTree;

// Directory order is up to the file system; sorting lets a test write its expected paths as a
// literal list and say what comes before a failure.
struct SortingScan : RecordingScan {
    SortingScan() { walk.sort_entries = true; }
};

#ifndef _WIN32
// Links, FIFOs and names that differ only in case: POSIX only.
// A tree with every kind of name the walk must tell apart.
void LayOutNames(const TempTree& tree) {
    tree.File("fw/a.bin");
    tree.File("fw/.bin");
    tree.File("fw/a.txt.bin");
    tree.File("fw/.hidden.bin");
    for (const char* skipped : {"A.BIN", "a.Bin", "a.bin.txt", "a.binx", "abin"})
        tree.File(std::string("fw/") + skipped);
    // A folder may itself end in .bin: it must be entered, not read as a file.
    tree.File("fw/x.bin/inside.bin");
    tree.File("fw/.hiddendir/h.bin");
    tree.File("fw/sub.d/b.bin");
    // Both this link and "self" lead back to fw, a folder the walk is still inside, so following
    // either would never end.
    tree.Link("fw/sub.d/loop", "..");
    tree.Link("fw/self", ".");
    // This folder link is followed although sub.d is walked under its own name too: b.bin is
    // expected twice, under two paths. A guard that skipped every folder already seen would lose
    // the second.
    tree.Link("fw/to-sub.bin", "sub.d");
    ::mkfifo(tree.Path("fw/fifo.bin").c_str(), 0600);
}

TEST(ScanFolder, ReadsExactlyTheDotBinFilesDepthFirstAndNeverLoops) {
    TempTree tree;
    LayOutNames(tree);
    SortingScan host;
    ScanFolder(host.Context(), tree.Path("fw"));
    const std::string fw = tree.Path("fw/");
    EXPECT_EQ(host.ReportedPaths(), (std::vector<std::string>{
                                        fw + ".bin",
                                        fw + ".hidden.bin",
                                        fw + ".hiddendir/h.bin",
                                        fw + "a.bin",
                                        fw + "a.txt.bin",
                                        fw + "sub.d/b.bin",
                                        fw + "to-sub.bin/b.bin",
                                        fw + "x.bin/inside.bin",
                                    }));
}
#endif

// The expected order, from an independent reading of the same listings.
void ListingOrder(const fs::path& folder, std::vector<std::string>& paths, int& entries) {
    // directory_iterator leaves these two out, but the walk pumps for them as well, once each in
    // every folder.
    entries += 2;  // "." and ".."
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++entries;
        if (entry.is_directory())
            ListingOrder(entry.path(), paths, entries);
        else if (entry.path().extension() == ".bin")
            paths.push_back(entry.path().string());
    }
}

TEST(ScanFolder, FollowsTheListingOrderAndPumpsBeforeEveryEntry) {
    TempTree tree;
    for (const char* name : {"m.bin", "c.bin", "z/q.bin", "z/deeper/r.bin", "k.bin", "b/s.bin", "y.bin"})
        tree.File(std::string("fw/") + name);
    RecordingScan host;
    // The root is given with a trailing separator while the expected paths start from one without,
    // so a doubled separator would show as a mismatch.
    ScanFolder(host.Context(), tree.Path("fw") + kPathSeparator);
    std::vector<std::string> expected;
    int entries = 0;
    ListingOrder(tree.Path("fw"), expected, entries);
    EXPECT_EQ(host.ReportedPaths(), expected);
    // Here 7 files and 3 subfolders make 10 entries, and the 4 folders listed add 2 each: 18
    // pumps.
    EXPECT_EQ(host.pumps, entries);
}

TEST(ScanFolder, AFolderThatCannotBeListedGivesNothing) {
    TempTree tree;
    RecordingScan host;
    ScanFolder(host.Context(), tree.Path("absent"));
    ScanFolder(host.Context(), tree.File("plain-file"));
    EXPECT_TRUE(host.lines.empty());
    EXPECT_EQ(host.pumps, 0);
}

#ifndef _WIN32
// Links, FIFOs, sockets and devices: POSIX only.
TEST(ScanFolder, ADanglingBinLinkEndsTheWalkAtEveryLevel) {
    TempTree tree;
    // In sorted order 0.bin comes before folder 2, and bad.bin before z.bin. Only 0.bin is
    // therefore reported; the z.bin beside the link and the one under 9 show that neither level
    // carries on.
    tree.File("fw/1/0.bin");
    tree.Link("fw/1/2/bad.bin", tree.Path("nowhere"));
    tree.File("fw/1/2/z.bin");
    tree.File("fw/9/z.bin");
    SortingScan host;
    try {
        ScanFolder(host.Context(), tree.Path("fw"));
        FAIL() << "the dangling link was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Message(),
                  "Cannot open file \"" + tree.Path("fw/1/2/bad.bin") + "\". No such file or directory");
    }
    EXPECT_EQ(host.ReportedPaths(), std::vector<std::string>{tree.Path("fw/1/0.bin")});
}

// A folder whose path is longer than the system allows (22 levels of 200-character names,
// made by descriptor-relative calls) is the program's limit, not the user's choice: it ends
// the walk with the input/output failure, or is passed over aloud, never in silence.
TEST(ScanFolder, AFolderPathLongerThanTheSystemAllowsIsReportedAndCanBePassedOver) {
    TempTree tree;
    tree.File("fw/a.bin",
              "\x04\x00\x00\x00\x60\x82\x3B"
              "1.0\x01");
    tree.File("fw/z.bin");
    const std::string name(200, 'd');
    std::string folder = tree.Path("fw") + "/";
    std::string too_long;  // the first folder the walk cannot name
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < 22; ++level) {
        // Each call names a single 200-character component relative to the open parent, so the
        // length limit on whole paths does not apply.
        ASSERT_EQ(::mkdirat(fd, name.c_str(), 0700), 0);
        const int below = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = below;
        folder += name + "/";
        // Each level adds 201 characters, so with a PATH_MAX of 4096 the 22 levels (4422) pass it
        // wherever the temporary root lies. PATH_MAX counts the terminating null, hence >= and not
        // >.
        if (too_long.empty() && folder.size() >= PATH_MAX) too_long = folder;
        // fd is already the third folder here, so deep.bin lies beside the fourth and is reached
        // only if the walk resumes after the failure below it.
        if (level == 2) ::close(::openat(fd, "deep.bin", O_CREAT | O_WRONLY, 0600));
    }
    ::close(fd);
    const std::string deep = tree.Path("fw/") + name + "/" + name + "/" + name + "/deep.bin";
    for (const bool keep_going : {false, true}) {
        SortingScan host;
        host.walk.pass_over_failed_images = keep_going;
        std::string failure_message;
        try {
            ScanFolder(host.Context(), tree.Path("fw"));
        } catch (const Failure& failure) {
            failure_message = failure.Message();
        }
        if (keep_going) {
            EXPECT_EQ(failure_message, "");
            // One entry only: nothing beneath the folder that could not be listed is tried.
            EXPECT_EQ(host.passed_over, std::vector<std::string>{too_long + ": I/O error 206"});
            EXPECT_EQ(host.ReportedPaths(),
                      (std::vector<std::string>{tree.Path("fw/a.bin"), deep, tree.Path("fw/z.bin")}));
        } else {
            // The deep chain of folders sorts before deep.bin beside it.
            EXPECT_EQ(failure_message, "I/O error 206");
            EXPECT_EQ(host.ReportedPaths(), std::vector<std::string>{tree.Path("fw/a.bin")});
        }
    }
    // The library's removal names every path; the system's own goes by descriptors.
    EXPECT_EQ(std::system(("rm -rf '" + tree.Path("fw") + "'").c_str()), 0);
}

TEST(ScanFolder, PassesOverFifosSocketsAndDevicesNamedBin) {
    TempTree tree;
    ::mkfifo(tree.Path("fifo.bin").c_str(), 0600);
    // The link's target decides: a device behind a .bin name is no image.
    tree.Link("null.bin", "/dev/null");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = tree.Path("s.bin");
    // Strictly less, to leave room for the terminating null that the zeroed address supplies.
    ASSERT_LT(socket_path.size(), sizeof(address.sun_path));
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    RecordingScan host;
    ScanFolder(host.Context(), tree.Root());
    ::close(sock);
    EXPECT_TRUE(host.lines.empty());
}
#endif

TEST(ScanFolder, SurvivesTheTreeChangingInsideTheEventPump) {
    TempTree tree;
    tree.File("fw/a/1.bin");
    tree.File("fw/b/2.bin");
    tree.File("fw/c.bin");
    SortingScan host;
    host.on_pump = [&](int pump) {
        // By now fw has been listed: b is still due but gone, and gives nothing without failing,
        // while d.bin came too late to be seen.
        if (pump == 1) {
            fs::remove_all(tree.Path("fw/b"));
            tree.File("fw/d.bin");
        }
    };
    ScanFolder(host.Context(), tree.Path("fw"));
    EXPECT_EQ(host.ReportedPaths(), (std::vector<std::string>{tree.Path("fw/a/1.bin"), tree.Path("fw/c.bin")}));
}

// A name that is nothing but ".bin" counts as an extension here, unlike in std::filesystem, whose
// extension() is empty for it. In "/f.w/abin" the last dot belongs to the folder, so the answer is
// empty.
TEST(ExtensionOf, IsTheTextFromTheLastDotWithNoSeparatorAfterIt) {
    const std::pair<std::string, const char*> cases[] = {
        {"/fw/a.bin", ".bin"}, {"/fw/.bin", ".bin"}, {"/f.w/abin", ""}, {"/fw/a.txt.bin", ".bin"}, {"/fw/a", ""},
    };
    // Taken by value, so that the separators can be replaced in a copy of the constant table.
    for (auto [path, extension] : cases) {
        std::replace(path.begin(), path.end(), '/', kPathSeparator);
        EXPECT_EQ(ExtensionOf(path), extension) << path;
    }
}

}  // namespace
}  // namespace velkoran
