/*
 * Takes a text file through Assign, Rewrite or Append, lines and Close, and reads the disk in
 * between to see what has left the 128-byte buffer. Bytes go out when the buffer fills or at the
 * close, and a refused write throws from whichever of the two met it. After a failed line the file
 * is still open and needs a Close, though the unsent bytes are dropped; a failed Close leaves it
 * closed.
 */
#include "system/text_file.h"

#include <gtest/gtest.h>

#include "system/failure.h"
#include "system/process_setup.h"
#include "support/failure_message.h"
#ifndef _WIN32
#include "support/lowered_limit.h"
#endif
#include "support/temp_tree.h"

namespace velkoran {
namespace {

using fixtures::MessageOf;
using fixtures::ReadAll;
using fixtures::TempTree;

TEST(TextFile, BuffersLinesAndWritesThemWithCrLfAtClose) {
    TempTree tree;
    TextFile file;
    file.Assign(tree.Path("log.txt"));
    file.Rewrite();
    // A line that fills the buffer exactly goes out with it, before any next byte comes.
    const std::string filling(TextFile::kBufferSize - 2, 'f');
    file.WriteLine(filling);
    EXPECT_EQ(ReadAll(tree.Path("log.txt")).size(), TextFile::kBufferSize);
    file.WriteLine("first");
    // The 7 bytes of the line before and the 202 of this one make 209: 128 go out and 81 stay
    // behind.
    file.WriteLine(std::string(200, 'x'));
    // 128 bytes more went out when the buffer filled again; the rest waits for the close.
    EXPECT_EQ(ReadAll(tree.Path("log.txt")).size(), 2 * TextFile::kBufferSize);
    file.Close();
    EXPECT_EQ(ReadAll(tree.Path("log.txt")), filling + "\r\nfirst\r\n" + std::string(200, 'x') + "\r\n");
    EXPECT_FALSE(file.IsOpen());
}

TEST(TextFile, ReportsEachFailureByItsInputOutputCode) {
    TempTree tree;
    tree.Folder("folder");
    TextFile file;
    file.Assign(tree.Path("missing/log.txt"));
    EXPECT_EQ(MessageOf([&] { file.Rewrite(); }), "Invalid filename");
    file.Assign(tree.Path("absent.txt"));
    EXPECT_EQ(MessageOf([&] { file.Append(); }), "File not found");
    file.Assign(tree.Path("folder"));
    EXPECT_EQ(MessageOf([&] { file.Rewrite(); }), "File access denied");
    EXPECT_EQ(MessageOf([&] { file.Append(); }), "File access denied");
    // The refused opens left the file closed, so writing gives 105 and closing gives 103.
    EXPECT_EQ(MessageOf([&] { file.WriteLine("x"); }), "I/O error 105");
    EXPECT_EQ(MessageOf([&] { file.Close(); }), "I/O error 103");
}

#ifndef _WIN32
// /dev/full and file-size limits: POSIX only.
using fixtures::LoweredLimit;

TEST(TextFile, DiskFullDropsWhatDidNotGoOutSoTheCloseDoesNotTryItAgain) {
    TextFile file;
    file.Assign("/dev/full");
    file.Rewrite();
    file.WriteLine(std::string(100, 'a'));
    // Each line is 102 bytes with its line end, so the first waits in the buffer and the second
    // fills it and meets the full device.
    EXPECT_EQ(MessageOf([&] { file.WriteLine(std::string(100, 'b')); }), "Disk full");
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(MessageOf([&] { file.Close(); }), "no failure");
    // Three bytes do not fill the buffer, so this time the close is what fails.
    file.Rewrite();
    file.WriteLine("c");
    EXPECT_EQ(MessageOf([&] { file.Close(); }), "Disk full");
    EXPECT_FALSE(file.IsOpen());
}

TEST(TextFile, AFileThatRefusesBytesKeepsWholeBlocksOnly) {
    SetUpProcess();  // past the limit a write fails instead of ending the process
    // A block of 80 bytes in two lines, so that a 128-byte piece can hold two block ends.
    const std::string line1(48, 'x'), line2(28, 'y');
    const std::string block = line1 + "\r\n" + line2 + "\r\n";
    const std::string earlier = "earlier\r\n";
    // A failed write cuts the file back to the last marked block end. Limit 300: after 256 bytes
    // 44 more fit, and the cut goes back to 240, three blocks. Limit 100: the 9 earlier bytes
    // leave room for 91, so one block stays. Limit 60: the 51 that fit hold no block end, so only
    // the earlier text remains. Limit 150: of 160 bytes the last 32 wait for the close, 22 of them
    // fit, and one block is left.
    const struct {
        const char* name;
        bool append;
        rlim_t limit;
        int blocks;
        int kept;
    } cases[] = {
        {"a piece cut short after two block ends", false, 300, 10, 3},
        {"after the bytes the file held", true, 100, 10, 1},
        {"before the first block end", true, 60, 10, 0},
        {"at the close", false, 150, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        const std::string path = tree.File("log.txt", c.append ? earlier : "");
        TextFile file;
        file.Assign(path);
        c.append ? file.Append() : file.Rewrite();
        std::string message = "no failure";
        {
            const LoweredLimit limit(RLIMIT_FSIZE, c.limit);
            try {
                for (int i = 0; i < c.blocks; ++i) {
                    file.WriteLine(line1);
                    file.WriteLine(line2);
                    // The file itself sees only lines; this call tells it where a cut may fall.
                    file.MarkBlockEnd();
                }
                file.Close();
            } catch (const Failure& failure) {
                message = failure.Message();
                if (file.IsOpen()) file.Close();  // nothing left to write, so nothing to fail
            }
        }
        EXPECT_EQ(message, "Disk full");
        std::string kept = c.append ? earlier : "";
        for (int i = 0; i < c.kept; ++i) kept += block;
        EXPECT_EQ(ReadAll(path), kept);

        file.Append();
        file.WriteLine(line1);
        file.WriteLine(line2);
        file.Close();
        EXPECT_EQ(ReadAll(path), kept + block);
    }
}
#endif

TEST(TextFile, AnOpenFileAdmitsNoOtherWriterButAnyReader) {
    TempTree tree;
    const std::string path = tree.File("log.txt", "earlier\r\n");
    TextFile holder;
    holder.Assign(path);
    holder.Append();
    holder.WriteLine(std::string(200, 'h'));  // a first piece of it reaches the file
    const std::string held = ReadAll(path);
    ASSERT_EQ(held.size(), 9 + TextFile::kBufferSize);

    TextFile second;
    second.Assign(path);
    EXPECT_EQ(MessageOf([&] { second.Append(); }), "I/O error 32");
    // The refusal has to come before Rewrite empties the file, or the holder's bytes would be
    // lost; the comparison below shows they are still there.
    EXPECT_EQ(MessageOf([&] { second.Rewrite(); }), "I/O error 32");
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(ReadAll(path), held);

    holder.Close();
    second.Rewrite();
    second.WriteLine("new");
    second.Close();
    EXPECT_EQ(ReadAll(path), "new\r\n");
}

TEST(TextFile, ADeviceTakesAnyNumberOfWriters) {
    TextFile first, second;
#ifdef _WIN32
    const std::string null_device = "NUL";
#else
    const std::string null_device = "/dev/null";
#endif
    first.Assign(null_device);
    second.Assign(null_device);
    first.Rewrite();
    // On an ordinary file this second open would give I/O error 32.
    EXPECT_EQ(MessageOf([&] { second.Rewrite(); }), "no failure");
    EXPECT_TRUE(second.IsOpen());
}

#ifndef _WIN32
// Links: POSIX only.
TEST(FileExists, CountsFilesAndLinksToFilesButNotFolders) {
    TempTree tree;
    const std::string file = tree.File("f");
    tree.Link("to-file", file);
    tree.Link("dangling", tree.Path("nowhere"));
    // A link counts as what it points to, so a dangling one is absent although its name is taken.
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(tree.Path("to-file")));
    EXPECT_FALSE(FileExists(tree.Path("dangling")));
    EXPECT_FALSE(FileExists(tree.Root()));
    EXPECT_FALSE(FileExists(tree.Path("absent")));
}
#endif

}  // namespace
}  // namespace velkoran
