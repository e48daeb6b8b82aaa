// Trees that could make a walk run out of descriptors, loop, hang on a special file, or
// let a file name forge report lines, and a process that has no descriptor left to list one.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fault_fixture.h"
#include "scan/version_text.h"

namespace velkoran {
namespace {

using namespace velkoran::fixtures;

std::string LevelVersion(int level) {
    std::string version = "L";
    version += std::to_string(level);
    return version;
}

TEST(WalkFaults, ATreeDeeperThanTheOpenFileLimitIsWalkedWhole) {
    constexpr int kDepth = 100;
    const ResourceLimit few_descriptors{RLIMIT_NOFILE, 32};
    TempTree tree;
    std::string folder = "fw";
    std::vector<std::string> images;
    for (int level = 0; level < kDepth; ++level) {
        images.push_back(tree.File(folder + "/f.bin", kMarker + LevelVersion(level) + "\x01"));
        folder += "/d";
    }
    const std::string log = tree.Path("log.txt");
    const ScannerRun run = RunScannerChild({"--sort", "--log", log, tree.Path("fw")}, few_descriptors);

    // Sorted, "d" comes before "f.bin": the deepest image first.
    std::string printed, logged;
    for (int level = kDepth - 1; level >= 0; --level) {
        const std::string version = LevelVersion(level);
        printed += PrintedBlock(version, images[level]);
        logged += LogBlock(version, images[level]);
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, printed);
    EXPECT_EQ(ReadAll(log), logged);
}

TEST(WalkFaults, AProcessOutOfDescriptorsEndsTheRunInsteadOfPassingFoldersOver) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own to check a virtual call";
    TempTree tree;
    for (int i = 0; i < 300; ++i)
        tree.File("fw/" + std::to_string(i % 3) + "/" + std::to_string(i) + ".bin", kMarker + "V\x01");
    const std::string log = tree.Path("log.txt");
    // The log takes the one descriptor left, so no folder can be listed.
    const ResourceLimit one_descriptor{RLIMIT_NOFILE, 4};
    ScannerRun run = RunScannerChild({"--log", log, tree.Path("fw")}, one_descriptor);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Too many open files.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadAll(log), "");

    run = RunScannerChild({"--stats", "--log", log, tree.Path("fw")});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("images=300 "), std::string::npos) << run.err;
}

// A folder whose entries do not fit in the memory allowed is the input/output failure with
// code 8, as a failing listing is, and can be passed over: the scan ends or goes on cleanly,
// without a C++ exception's text.
TEST(WalkFaults, AFolderTooLargeForTheMemoryAllowedIsIoError8AndCanBePassedOver) {
    if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit an address-space limit";
    const ResourceLimit twelve_mebibytes{RLIMIT_AS, rlim_t{12} << 20};
    TempTree tree;
    const std::string a = tree.File("fw/a.bin", kMarker + "1.0\x01");
    const std::string z = tree.File("fw/z.bin", kMarker + "3.0\x01");
    const std::string huge = tree.Folder("fw/huge") + "/";
    const int fd = ::open(huge.c_str(), O_RDONLY | O_DIRECTORY);
    const std::string stem(240, 'n');
    for (int i = 0; i < 40000; ++i) ::close(::openat(fd, (stem + std::to_string(i)).c_str(), O_CREAT | O_WRONLY, 0600));
    ::close(fd);

    ScannerRun run = RunScannerChild({"--sort", tree.Path("fw")}, twelve_mebibytes);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "I/O error 8.\n");
    EXPECT_EQ(run.out, PrintedBlock("1.0", a));

    run = RunScannerChild({"--sort", "--keep-going", tree.Path("fw")}, twelve_mebibytes);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, huge + ": I/O error 8.\n");
    EXPECT_EQ(run.out, PrintedBlock("1.0", a) + PrintedBlock("3.0", z));
}

// Binds a socket at `path` and closes it again; the socket file stays behind.
void LeaveSocketFile(const std::string& path) {
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(sock);
}

TEST(WalkFaults, LinkLoopsAndSpecialFilesNamedBinEndTheWalkWithoutHanging) {
    TempTree tree;
    const std::string a = tree.File("fw/a.bin", kMarker + "1.0\x01");
    tree.Link("fw/loop", tree.Path("fw"));
    tree.Link("fw/p/q", "../r");
    tree.Link("fw/r/q", "../p");
    tree.File("fw/p/x.bin", kMarker + "X\x01");
    ASSERT_EQ(::mkfifo(tree.Path("fw/fifo.bin").c_str(), 0600), 0);
    LeaveSocketFile(tree.Path("fw/s.bin"));
    tree.Link("fw/null.bin", "/dev/null");
    tree.Link("fw/zero.bin", "/dev/zero");
    const std::string log = tree.Path("log.txt");

    ScannerRun run = RunScannerChild({"--sort", "--log", log, tree.Path("fw")});
    // Each folder link is entered until it meets a folder already on the walk's path.
    const std::string reported[][2] = {{"1.0", a}, {"X", tree.Path("fw/p/x.bin")}, {"X", tree.Path("fw/r/q/x.bin")}};
    std::string printed, logged;
    for (const auto& [version, path] : reported) {
        printed += PrintedBlock(version, path);
        logged += LogBlock(version, path);
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, printed);
    EXPECT_EQ(ReadAll(log), logged);

    // Named one by one, they are read as images: a FIFO up to its writer's end, a device
    // that ends at once as empty; a socket cannot be opened at all.
    const std::string fifo = tree.Path("fw/fifo.bin"), null = tree.Path("fw/null.bin");
    const std::string socket = tree.Path("fw/s.bin");
    std::thread writer([&] {
        std::FILE* out = std::fopen(fifo.c_str(), "wb");
        const std::string bytes = kMarker + "F\x01";
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    });
    run = RunScannerChild({"--log", log, fifo, null, socket});
    writer.join();
    const std::string no_data = "данных нет . . . . . . . . . . .";
    const std::string no_data_cp1251(kNoDataText);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Cannot open file \"" + socket + "\". No such device or address.\n");
    EXPECT_EQ(run.out, PrintedBlock("F", fifo) + PrintedBlock(no_data, null));
    EXPECT_EQ(ReadAll(log), logged + LogBlock("F", fifo) + LogBlock(no_data_cp1251, null));
}

TEST(WalkFaults, NamesKeepTheirBytesButControlBytesCannotForgeLines) {
    const std::string forged_tail = "\n" + std::string(kSeparatorLine) + "\nFORGED\nz.bin";
    const struct {
        std::string name;
        std::string shown;
    } names[] = {
        {"caf\xE9.bin", "caf\xE9.bin"},            // Latin-1, not UTF-8
        {"\xD0\xB0\xFF.bin", "\xD0\xB0\xFF.bin"},  // UTF-8 followed by a stray byte
        {"cr\rname.bin", "cr\\x0Dname.bin"},
        {"tab\tesc\x1B[31m.bin", "tab\\x09esc\\x1B[31m.bin"},
        {"del\x7F.bin", "del\\x7F.bin"},
        {"x" + forged_tail, "x\\x0A" + std::string(kSeparatorLine) + "\\x0AFORGED\\x0Az.bin"},
    };
    TempTree tree;
    std::vector<std::pair<std::string, std::string>> sorted;
    for (const auto& n : names) {
        tree.File("fw/" + n.name, kMarker + "V1\x01");
        sorted.emplace_back(n.name, tree.Path("fw/" + n.shown));
    }
    std::sort(sorted.begin(), sorted.end());
    std::string printed, logged;
    for (const auto& [name, shown] : sorted) {
        printed += PrintedBlock("V1", shown);
        logged += LogBlock("V1", shown);
    }
    const std::string log = tree.Path("log.txt");
    const ScannerRun run = RunScannerChild({"--sort", "--log", log, tree.Path("fw")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, printed);
    EXPECT_EQ(ReadAll(log), logged);
}

}  // namespace
}  // namespace velkoran
