// Images that cannot be read whole: links that lead nowhere, short reads, images larger
// than the memory allowed or whose text is, and the one image past the 2 GiB mark that must
// be read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "fault_fixture.h"

namespace velkoran {
namespace {

namespace fs = std::filesystem;
using namespace velkoran::fixtures;

// A file of `size` bytes that holds only `pieces` (offset, bytes); the rest is a hole.
void WriteSparse(const std::string& path, std::int64_t size,
                 const std::vector<std::pair<std::int64_t, std::string>>& pieces) {
    fs::create_directories(fs::path(path).parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // gtest's fatal assertions return from the function they stand in, which must therefore be
    // void. They end this helper only, not the test that called it.
    ASSERT_GE(fd, 0);
    // The length is set before any data is written, and the gaps read as zeros without taking disk
    // space. pwrite takes absolute offsets, so the pieces may come in any order.
    ASSERT_EQ(::ftruncate(fd, size), 0);
    for (const auto& [offset, bytes] : pieces)
        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

TEST(ImageFaults, ABinLinkThatCannotBeOpenedEndsTheRunAndKeepsTheEarlierBlocks) {
    // A relative target is resolved from the link's own folder, so "bad.bin" in fw/2 leads back to
    // the link itself and the system gives up with its loop error.
    const struct {
        const char* kind;
        const char* target;
        const char* reason;
    } links[] = {
        {"dangling", "nowhere", "No such file or directory"},
        {"onto itself", "bad.bin", "Too many levels of symbolic links"},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.kind);
        TempTree tree;
        const std::string a = tree.File("fw/1/a.bin", kMarker + "1.0\x01");
        const std::string bad = tree.Link("fw/2/bad.bin", link.target);
        const std::string c = tree.File("fw/3/c.bin", kMarker + "3.0\x01");
        const std::string log = tree.Path("log.txt");
        // With --sort the folders come in the order 1, 2, 3, so the bad link is met after a.bin is
        // reported and before c.bin is reached.
        const std::vector<std::string> args{"--sort", "--log", log, tree.Path("fw")};

        ScannerRun run = RunScannerChild(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Cannot open file \"" + bad + "\". " + link.reason + ".\n");
        EXPECT_EQ(run.out, PrintedBlock("1.0", a));
        EXPECT_EQ(ReadAll(log), LogBlock("1.0", a));

        // This removes the link itself, not what it points to.
        fs::remove(bad);
        run = RunScannerChild(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, PrintedBlock("1.0", a) + PrintedBlock("3.0", c));
        // The log is appended to, so the block of the failed run stays in front of the two from
        // this run.
        EXPECT_EQ(ReadAll(log), LogBlock("1.0", a) + LogBlock("1.0", a) + LogBlock("3.0", c));
    }
}

TEST(ImageFaults, AFileShorterThanItsStatedSizeThroughTheScanner) {
    // sysfs states a page for every attribute and gives only the text.
    const std::string short_file = "/sys/devices/system/cpu/online";
    struct stat st {};
    // The test needs a stated size above the bytes really given, for example 4096 stated for a
    // text of four bytes. Where the file is missing or the sizes agree, there is no short read to
    // provoke.
    if (::stat(short_file.c_str(), &st) != 0 || st.st_size <= static_cast<off_t>(ReadAll(short_file).size()))
        GTEST_SKIP() << short_file << " does not give fewer bytes than its size here";
    TempTree tree;
    const std::string a = tree.File("fw/a.bin", kMarker + "1.0\x01");
    // The link gives the sysfs file a .bin name inside the tree, sorted between the two good
    // images.
    tree.Link("fw/b.bin", short_file);
    const std::string c = tree.File("fw/c.bin", kMarker + "3.0\x01");
    const std::string log = tree.Path("log.txt");

    ScannerRun run = RunScannerChild({"--sort", "--log", log, tree.Path("fw")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Stream read error.\n");
    EXPECT_EQ(run.out, PrintedBlock("1.0", a));
    EXPECT_EQ(ReadAll(log), LogBlock("1.0", a));

    run = RunScannerChild({"--log", log, c});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ReadAll(log), LogBlock("1.0", a) + LogBlock("3.0", c));
}

TEST(ImageFaults, AnImageLargerThanTheMemoryAllowedIsOutOfMemoryWithoutACrash) {
    if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit an address-space limit";
    // The limit is on address space, 268,435,456 bytes, and so covers the program's own code and
    // libraries as well as the image.
    const ResourceLimit quarter_gibibyte{RLIMIT_AS, rlim_t{256} << 20};
    TempTree tree;
    const std::string a = tree.File("fw/a.bin", kMarker + "1.0\x01");
    // The image is four times the limit, yet nearly all of it is a hole and costs almost no disk.
    WriteSparse(tree.Path("fw/big.bin"), std::int64_t{1} << 30, {{100, kMarker + "BIG\x01"}});
    const std::string c = tree.File("fw/c.bin", kMarker + "3.0\x01");
    const std::string log = tree.Path("log.txt");

    ScannerRun run = RunScannerChild({"--sort", "--log", log, tree.Path("fw")}, quarter_gibibyte);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Out of memory while expanding memory stream.\n");
    EXPECT_EQ(run.out, PrintedBlock("1.0", a));
    EXPECT_EQ(ReadAll(log), LogBlock("1.0", a));

    // The same limit with a small image must succeed, which shows that the failure above came from
    // the image's size and not from the limit alone.
    run = RunScannerChild({"--log", log, c}, quarter_gibibyte);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, PrintedBlock("3.0", c));
    EXPECT_EQ(ReadAll(log), LogBlock("1.0", a) + LogBlock("3.0", c));
}

TEST(ImageFaults, AVersionTextTooLongForTheMemoryAllowedIsOutOfMemoryAndCanBePassedOver) {
    if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit an address-space limit";
    // The image takes a little over 150 MiB and its text another 150, so the two need about 300:
    // too much for 256 MiB here, but within the 512 MiB used at the end.
    const ResourceLimit quarter_gibibyte{RLIMIT_AS, rlim_t{256} << 20};
    TempTree tree;
    const std::string a = tree.File("fw/a.bin", kMarker + "1.0\x01");
    // The image fits; its copy and a text as long as it, built beside it, do not.
    const std::string letters(std::size_t{150} << 20, 'A');
    const std::string big = tree.File("fw/big.bin", "STACKEND" + letters);
    const std::string c = tree.File("fw/c.bin", kMarker + "3.0\x01");

    ScannerRun run = RunScannerChild({"--sort", tree.Path("fw")}, quarter_gibibyte);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Out of memory while expanding memory stream.\n");
    EXPECT_EQ(run.out, PrintedBlock("1.0", a));

    // With --keep-going the message starts with the image's path and c.bin is still reported, but
    // the exit status stays 1.
    run = RunScannerChild({"--sort", "--keep-going", tree.Path("fw")}, quarter_gibibyte);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, big + ": Out of memory while expanding memory stream.\n");
    EXPECT_EQ(run.out, PrintedBlock("1.0", a) + PrintedBlock("3.0", c));

    // Nothing is escaped here, so this serves only paths and versions without quotes, backslashes
    // or control bytes.
    const auto record = [](const std::string& path, const std::string& version) {
        return "{\"path\":\"" + path + "\",\"version\":\"" + version + "\",\"found\":true}\n";
    };
    run = RunScannerChild({"--sort", "--keep-going", "--json", tree.Path("fw")}, quarter_gibibyte);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, big + ": Out of memory while expanding memory stream.\n");
    EXPECT_EQ(run.out, record(a, "1.0") + record(c, "3.0"));

    // Where the image and its text fit, the text is printed whole, as a JSON record too:
    // the record is written as it is made, never held whole beside the text.
    const ResourceLimit half_gibibyte{RLIMIT_AS, rlim_t{512} << 20};
    run = RunScannerChild({"--sort", "--json", tree.Path("fw")}, half_gibibyte);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The comparison is made inside EXPECT_TRUE because EXPECT_EQ would print both texts on a
    // mismatch, each over 150 MiB. Only the size is shown.
    EXPECT_TRUE(run.out == record(a, "1.0") + record(big, letters) + record(c, "3.0")) << run.out.size() << " bytes";
}

// A device that never ends, named as PATH, is read until its bytes no longer fit.
TEST(ImageFaults, ADeviceThatNeverEndsIsOutOfMemoryAndCanBePassedOver) {
    if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit an address-space limit";
    const ResourceLimit quarter_gibibyte{RLIMIT_AS, rlim_t{256} << 20};
    TempTree tree;
    const std::string a = tree.File("a.bin", kMarker + "1.0\x01");
    // /dev/zero is named first, so without --keep-going the run ends before a.bin and prints
    // nothing.
    ScannerRun run = RunScannerChild({"/dev/zero", a}, quarter_gibibyte);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Out of memory while expanding memory stream.\n");
    EXPECT_EQ(run.out, "");
    run = RunScannerChild({"--keep-going", "/dev/zero", a}, quarter_gibibyte);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "/dev/zero: Out of memory while expanding memory stream.\n");
    EXPECT_EQ(run.out, PrintedBlock("1.0", a));
}

TEST(ImageFaults, AMarkerBeyondTheTwoGibibyteMarkIsFound) {
    // The shift is done in 64 bits, since 2^31 does not fit a 32-bit int.
    constexpr std::int64_t kTwoGibibytes = std::int64_t{1} << 31;
    constexpr std::int64_t kSize = kTwoGibibytes + (1 << 20);
    TempTree tree;
    const std::string huge = tree.Path("fw/huge.bin");
    // The low marker lies at 1 GiB and the high one at offset 2,147,487,744, just past what a
    // signed 32-bit offset can hold. The last marker counts, so a search that stopped at 2 GiB
    // would report LOW1.0 instead.
    WriteSparse(huge, kSize,
                {{kTwoGibibytes / 2, kMarker + "LOW1.0\x01"}, {kTwoGibibytes + 4096, kMarker + "HIGH2.0\x01"}});
    const std::string log = tree.Path("log.txt");

    const ScannerRun run = RunScannerChild({"--stats", "--log", log, tree.Path("fw")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, PrintedBlock("HIGH2.0", huge));
    // The statistics go to the error stream, so it is searched and not expected to be empty. The
    // spaces around the field keep a longer number that merely starts with the size from matching.
    EXPECT_NE(run.err.find(" bytes=" + std::to_string(kSize) + " "), std::string::npos) << run.err;
    EXPECT_EQ(ReadAll(log), LogBlock("HIGH2.0", huge));
}

}  // namespace
}  // namespace velkoran
