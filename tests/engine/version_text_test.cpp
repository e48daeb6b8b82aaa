/*
 * Checks how a version text is drawn from a firmware image: the last marker is looked for first,
 * and a forward search for STACKEND serves when that marker gives no text. A table of small images
 * goes through both the file reader and the in-memory extractor, and the later tests use the file
 * reader alone on bad paths, a short read, files that change between the two searches, pipes and
 * devices. Two tests set hooks on the file reads through free functions and clear them again
 * before they end. Where a result starts as "untouched", a failure that wrote to it would show.
 */
#include "scan/version_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "system/failure.h"
#include "system_testing/whole_file_reads.h"
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/file_changes.h"
#endif
#include "support/temp_tree.h"

namespace velkoran {
namespace {

using fixtures::TempTree;

// The length is given because the bytes hold zeros: built from the literal alone, the string would
// stop at the first zero and be one byte long.
const std::string M("\x04\x00\x00\x00\x60\x82\x3B", 7);
const std::string NoData(kNoDataText);

// The counter is an int because a signed char can never exceed 0x7F, and the loop would not end.
std::string Ascii20To7F() {
    std::string s;
    for (int b = 0x20; b <= 0x7F; ++b) s += static_cast<char>(b);
    return s;
}

// `result` is the text the file reader must write, so an image without a version has NoData here,
// not an empty string.
struct Case {
    const char* name;
    std::string image;
    std::string result;
};

TEST(ReadFirmwareVersion, GivesTheTextOfEveryImageInTheTable) {
    // Two rows show the step of the forward search. In "xSTAxSTACKENDA" the S at offset 1 opens a
    // candidate, the eight bytes from it do not match, and the search goes on at offset 9, inside
    // the real STACKEND, which is missed. In "SxxxxxxxSTACKENDok" the same step lands on offset 8,
    // where STACKEND begins. "AB\xFF" and "CD" are separate literals because C and D are hex
    // digits and would join the escape.
    const Case cases[] = {
        {"empty file", "", NoData},
        {"single S", "S", NoData},
        {"space and hyphen mapped", M + "1.0 (beta)\x01", "1.0-_beta"},
        {"hyphen becomes underscore", M + "V1-2\x01", "V1_2"},
        {"spaces kept at the ends", M + "  V2 \x01", "--V2-"},
        {"zero bytes trimmed", M + std::string("\0\0V3\0\x01", 6), "V3"},
        {"underscores trimmed", M + "__A__\x01", "A"},
        {"inner underscore kept", M + "_A_B\x01", "A_B"},
        {"FF stops",
         M + "AB\xFF"
             "CD\x01",
         "AB"},
        {"last marker counts", M + "FIRST\x01" + M + "SECOND\x01", "SECOND"},
        {"earlier markers never tried", M + "A\x01" + M + "\x80\x01", NoData},
        {"fallback after empty marker text", M + "\x80\x81\x01STACKEND2.0\xFF", "2.0"},
        {"fallback after bare stop", M + "\x01STACKEND2.0\xFF", "2.0"},
        {"fallback not run when marker gives text", "STACKENDA\x01" + M + "B\x01", "B"},
        {"marker less its first byte", std::string("\0\0\0\x60\x82\x3B", 6) + "A\x01", NoData},
        {"S opens a candidate", "SSTACKENDA\x01", NoData},
        {"candidate skips eight bytes", "xSTAxSTACKENDA\x01", NoData},
        {"S and seven bytes skipped", "SxxxxxxxSTACKENDok\x01", "ok"},
        {"small letters do not match", "stackendA\x01", NoData},
        {"every ASCII byte mapped", M + Ascii20To7F() + "\x01",
         "-___________,_./0123456789:______ABCDEFGHIJKLMNOPQRSTUVWXYZ______abcdefghijklmnopqrstuvwxyz"},
        // Collection that meets the end of the data keeps what it collected.
        {"marker text runs to the end", M + "V9", "V9"},
        {"marker ends the file", M, NoData},
        {"STACKEND ends the file", "STACKEND", NoData},
        {"STACKEND text runs to the end", "STACKEND_7_", "7"},
        {"candidate past the end", "xSTACKEN", NoData},
        {"marker at the very start", M + "Z\x01", "Z"},
    };
    TempTree tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageReading result{"untouched"};
        ReadFirmwareVersion(tree.File("image", c.image), result);
        EXPECT_EQ(result.text, c.result);
        // The extractor reports "no version" as an empty string and the file reader as NoData, so
        // one expected value serves both.
        EXPECT_EQ(ExtractVersionText(c.image), c.result == NoData ? "" : c.result);
    }
}

TEST(ReadFirmwareVersion, NoDataTextIsTheWindows1251Phrase) {
    // One byte a letter: 6 + 1 + 3 for the two words and the space between them, then eleven pairs
    // of space and dot, 22 bytes. In UTF-8 the ten letters would take two bytes each.
    EXPECT_EQ(kNoDataText.size(), 32u);
    EXPECT_EQ(kNoDataText, "\xE4\xE0\xED\xED\xFB\xF5 \xED\xE5\xF2 . . . . . . . . . . .");
}

TEST(ReadFirmwareVersion, FailuresLeaveTheResultUnwritten) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test, but what follows is still compiled on Windows.
    GTEST_SKIP() << "needs links and the POSIX texts; tests/windows holds the Windows rows";
#endif
    TempTree tree;
    const std::string image = tree.File("short.bin", M + "A\x01");
    tree.Link("dangling.bin", tree.Path("nowhere"));
    tree.Folder("folder.bin");
    struct FailureCase {
        std::string path;
        std::string message;
    };
    const FailureCase failures[] = {
        {tree.Path("dangling.bin"),
         "Cannot open file \"" + tree.Path("dangling.bin") + "\". No such file or directory"},
        {tree.Path("folder.bin"), "Cannot open file \"" + tree.Path("folder.bin") + "\". Is a directory"},
        {"", "Cannot open file \"\". No such file or directory"},
    };
    for (const FailureCase& f : failures) {
        ImageReading result{"untouched"};
        try {
            ReadFirmwareVersion(f.path, result);
            ADD_FAILURE() << f.path << " was read";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Message(), f.message);
        }
        EXPECT_EQ(result.text, "untouched");
    }

    // The image is nine bytes long, seven of marker and two of text, so a read held to 3 must be
    // refused as short, not searched as a smaller image.
    LimitWholeFileReadsForTesting(3);
    ImageReading result{"untouched"};
    try {
        ReadFirmwareVersion(image, result);
        ADD_FAILURE() << "short read accepted";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Message(), "Stream read error");
    }
    // The limit is not tied to an object of this test, so it has to be lifted by hand or it would
    // stay for later reads.
    LimitWholeFileReadsForTesting(std::nullopt);
    EXPECT_EQ(result.text, "untouched");
}

#ifndef _WIN32
// Each search reads the file anew, so a change between the two reads shows in the forward
// search, however little the file's times tell of it; and the second read is made even
// when the first has given the text.
TEST(ReadFirmwareVersion, EachSearchReadsTheFileAsItStandsThen) {
    // One mebibyte without an S or a marker byte, so neither search can find anything in it.
    const std::string filler(1 << 20, 'x');
    const struct {
        const char* name;
        std::string first;
        std::string second;  // written through a mapping after the first read; empty: removed
        std::string result;
        bool replaced = false;  // `second` is another file, renamed into the image's place
    } cases[] = {
        {"a STACKEND text rewritten",
         "STACKEND"
         "OLD1\x01" +
             filler,
         "STACKEND"
         "NEW2\x01",
         "NEW2"},
        {"a marker text rewritten", M + "OLD1\x01" + filler, M + "NEW2\x01", "OLD1"},
        {"removed after a marker was found", M + "OLD1\x01" + filler, "", "Cannot open file"},
        {"another file put in its place",
         "STACKEND"
         "OLD1\x01",
         "STACKEND"
         "NEW2\x01",
         "NEW2", true},
    };
    TempTree tree;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tree.File("image.bin", c.first);
        fixtures::SharedMapping mapping(path, c.first.size());
        // Dirtied before the first read, and left for longer than file times' ticks, so
        // that the file's times trust that read.
        mapping.Write(c.first);
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        int reads = 0;
        AfterEachWholeFileReadForTesting([&] {
            // Only the end of the first read changes the file. The second read is counted and
            // leaves it alone, so what it sees is the state after one change.
            if (++reads != 1) return;
            if (c.replaced)
                std::rename(tree.File("other.bin", c.second).c_str(), path.c_str());
            else if (c.second.empty())
                std::remove(path.c_str());
            else
                mapping.Write(c.second);
        });
        ImageReading result{"untouched"};
        try {
            ReadFirmwareVersion(path, result);
        } catch (const Failure& failure) {
            // The message is cut to the length of the expected text: for "Cannot open file" that
            // drops the path and the system's reason. In the other rows a cut message cannot equal
            // the version, so an unexpected failure still shows.
            result.text = failure.Message().substr(0, c.result.size());
        }
        // The hook holds references to `reads`, `path` and `mapping`, which end with this turn of
        // the loop, so it must be gone before they are.
        AfterEachWholeFileReadForTesting(nullptr);
        EXPECT_EQ(result.text, c.result);
    }
}

// A FIFO or a character device is read once to its end, waiting for a writer that is slow
// to come and to write, and both searches run on that one reading.
TEST(ReadFirmwareVersion, APipeOrACharacterDeviceIsReadOnceToItsEnd) {
    TempTree tree;
    const std::string fifo = tree.Path("fifo.bin");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing waits for a reader, so the writer needs a thread of its own while
    // this one reads.
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::FILE* out = std::fopen(fifo.c_str(), "wb");
        // The underscores are trimmed to nothing, so the marker gives no text and the STACKEND
        // part, written later, must be found. fwrite is used because the marker holds zero bytes,
        // at which fputs would stop.
        const std::string first = M + "___\x01";
        std::fwrite(first.data(), 1, first.size(), out);
        std::fflush(out);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::fputs(
            "STACKEND"
            "2.0\xFF",
            out);
        std::fclose(out);
    });
    ImageReading result;
    ReadFirmwareVersion(fifo, result);
    writer.join();
    EXPECT_EQ(result.text, "2.0");
    // `result` still holds "2.0" here, so the check also proves that an empty reading overwrites
    // it.
    ReadFirmwareVersion("/dev/null", result);
    EXPECT_EQ(result.text, NoData);
}

// A block device is read as an image of the device's size: a loop device over an image
// file, where one can be attached (root).
TEST(ReadFirmwareVersion, ABlockDeviceIsReadWholeAsAnImage) {
    if (::geteuid() != 0) GTEST_SKIP() << "attaching a loop device needs root";
    TempTree tree;
    // A loop device has whole 512-byte sectors, so of these 1,052,685 bytes the last 13 are not on
    // it. They fall among the 4096 y's, clear of the marker text.
    const std::string image =
        tree.File("disk.img", std::string(1 << 20, 'x') + M + "DISK1\x01" + std::string(4096, 'y'));
    FILE* attach = ::popen(("losetup -f --show '" + image + "' 2>/dev/null").c_str(), "r");
    char device[64] = {};
    // losetup prints the device's name on success. Its errors are discarded, so a failure leaves
    // nothing to read and the test is skipped.
    const bool attached = attach != nullptr && std::fgets(device, sizeof device, attach) != nullptr;
    if (attach != nullptr) ::pclose(attach);
    if (!attached) GTEST_SKIP() << "no loop device can be attached here";
    std::string path(device);
    if (!path.empty() && path.back() == '\n') path.pop_back();
    ImageReading result;
    // A failure is turned into the result text, so the device is still detached below and the last
    // check then prints the message.
    try {
        ReadFirmwareVersion(path, result);
    } catch (const Failure& failure) {
        result.text = failure.Message();
    }
    EXPECT_EQ(std::system(("losetup -d '" + path + "'").c_str()), 0);
    EXPECT_EQ(result.text, "DISK1");
}
#endif

}  // namespace
}  // namespace velkoran
