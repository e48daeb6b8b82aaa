#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "system/cp1251.h"
#include "system/failure.h"
#include "system/file_stamp.h"
#include "system/folder_listing.h"
#include "system/io_error.h"
#include "system/utf8.h"
#include "system/whole_file.h"
#include "scan/version_text.h"
#ifndef _WIN32
#include "support/file_changes.h"
#include "support/lowered_limit.h"
#endif
#include "support/temp_tree.h"

namespace velkoran {
namespace {

using fixtures::TempTree;

TEST(ErrorReportText, AddsAFullStopOnlyAfterCharactersAbove46) {
    const std::pair<std::string, std::string> cases[] = {
        {"Disk full", "Disk full."}, {"", ""},
        {"ends.", "ends."},          {"I/O error 105", "I/O error 105."},
        {"dash-", "dash-"},          {"quote\"", "quote\""},
        {"slash/", "slash/."},       {"\xE0", "\xE0."},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorReportText(message), shown) << message;
}

TEST(IoMessage, NamesTheKnownCodesAndNumbersTheRest) {
    const std::pair<int, std::string> cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
        {103, "I/O error 103"},
    };
    for (const auto& [code, message] : cases) EXPECT_EQ(IoMessage(code), message);
}

#ifndef _WIN32
// errno, its texts and resource limits: POSIX only; the Windows codes and texts have rows of their own.
using fixtures::LoweredLimit;

TEST(FileOpenFailure, TrimsTheSystemTextsEnd) {
    EXPECT_EQ(FileOpenFailure("/x", ENOENT).Message(), "Cannot open file \"/x\". No such file or directory");
}

TEST(FileOpenFailure, WritesControlBytesOfThePathAsHexAndKeepsEveryOtherByte) {
    // A title change, a bell, a line split and DEL; then Latin-1, a stray byte and a backslash.
    const std::string path =
        "fw/\x1B]0;x\x07\r\nb\x7F"
        "caf\xE9\xFF\\x.bin";
    EXPECT_EQ(FileOpenFailure(path, ENOENT).Message(),
              "Cannot open file \"fw/\\x1B]0;x\\x07\\x0D\\x0Ab\\x7F"
              "caf\xE9\xFF\\x.bin\". No such file or directory");
}

TEST(IoCodeFromErrno, GivesWindowsCodeForTheSameCondition) {
    const struct {
        int err;
        IoStep step;
        int code;
    } cases[] = {
        {ENOTDIR, IoStep::kOpen, 3},
        {EMFILE, IoStep::kOpen, 4},
        {ENFILE, IoStep::kRead, 4},
        {EACCES, IoStep::kOpen, 5},
        {EISDIR, IoStep::kOpen, 5},
        {ENOMEM, IoStep::kOpen, 8},
        {ENOSPC, IoStep::kWrite, 101},
        {EDQUOT, IoStep::kWrite, 101},
        {EFBIG, IoStep::kWrite, 101},
        {EIO, IoStep::kWrite, 29},
        {EIO, IoStep::kRead, 30},
        {EIO, IoStep::kOpen, 110},
        {EBUSY, IoStep::kOpen, 32},
        {EWOULDBLOCK, IoStep::kOpen, 32},
        {EWOULDBLOCK, IoStep::kWrite, 33},
        {ENAMETOOLONG, IoStep::kOpen, 206},
        {ELOOP, IoStep::kOpen, 1921},
        {EINVAL, IoStep::kOpen, 123},
        {EINVAL, IoStep::kWrite, 29},
        {EPIPE, IoStep::kWrite, 232},
        {ENOMEDIUM, IoStep::kOpen, 21},
        {ETIMEDOUT, IoStep::kWrite, 59},
        {EOPNOTSUPP, IoStep::kOpen, 50},
        // No counterpart: the step's general fault.
        {EPROTO, IoStep::kOpen, 110},
        {EPROTO, IoStep::kRead, 30},
        {EPROTO, IoStep::kWrite, 29},
    };
    for (const auto& c : cases) EXPECT_EQ(IoCodeFromErrno(c.err, c.step, "/x"), c.code) << std::strerror(c.err);
}

TEST(IoCodeFromErrno, NeverLendsAnErrorACodeThatNamesAnotherCondition) {
    // The errors that do mean "not found", "too many open files", "access denied" or "disk full".
    const std::set<int> named = {ENOENT, ENOTDIR, EMFILE, ENFILE, EACCES, EPERM, EROFS, EISDIR, ENOSPC, EDQUOT, EFBIG};
    const std::set<int> table = {kIoFileNotFound, kIoPathNotFound,         kIoTooManyOpenFiles,
                                 kIoAccessDenied, kIoReadBeyondEnd,        kIoDiskFull,
                                 kIoFileNotOpen,  kIoFileNotOpenForOutput, kIoInvalidNumericInput};
    for (int err = 1; err < 200; ++err) {
        if (named.count(err) != 0) continue;
        for (const IoStep step : {IoStep::kOpen, IoStep::kRead, IoStep::kWrite})
            EXPECT_EQ(table.count(IoCodeFromErrno(err, step, "/x")), 0u) << std::strerror(err);
    }
}

// dup takes the lowest free number, and the close frees it again. RLIMIT_NOFILE is one above the
// highest number a new descriptor may get, so with 0, 1 and 2 open the result is 3, and that limit
// leaves none to hand out. Standard input must be open for dup to copy it.
int LowestFreeDescriptor() {
    const int fd = ::dup(STDIN_FILENO);
    ::close(fd);
    return fd;
}

TEST(ListFolder, PassesOverAFolderThatCannotBeListedButNotAProcessOutOfDescriptors) {
    TempTree tree;
    tree.File("fw/a.bin");
    FolderListing listing;
    EXPECT_FALSE(ListFolder(tree.Path("absent"), listing));
    EXPECT_FALSE(ListFolder(tree.Path("fw/a.bin"), listing));
    // The failure is looked at only once descriptors are back: a sanitizer's runtime needs
    // one of its own to check a call on it.
    std::exception_ptr raised;
    {
        const LoweredLimit no_descriptor_left(RLIMIT_NOFILE, static_cast<rlim_t>(LowestFreeDescriptor()));
        try {
            ListFolder(tree.Path("fw"), listing);
        } catch (...) {
            raised = std::current_exception();
        }
    }
    ASSERT_TRUE(raised) << "listed without a descriptor";
    try {
        std::rethrow_exception(raised);
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Kind(), FailureKind::kInOut);
        EXPECT_EQ(failure.Message(), "Too many open files");
    }
    EXPECT_TRUE(ListFolder(tree.Path("fw"), listing));
}

// The reader ahead of a walk hints or reads what it meets; a FIFO named like an image must
// not hold it, and the size it gives is what the walk will read, past the part read ahead.
// A file just written, or read ahead once, is held by the system already.
TEST(HintWholeFileRead, GivesARegularFilesSizeAndPassesOverEverythingElseAtOnce) {
    TempTree tree;
    const std::string small = tree.File("small.bin", "0123456789");
    const std::string large = tree.File("large.bin");
    std::filesystem::resize_file(fixtures::NativePath(large), std::uintmax_t{9} << 20);
    const std::string fifo = tree.Path("pipe.bin");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
        {small, 10},
        {large, std::int64_t{9} << 20},
        {fifo, std::nullopt},
        {tree.Folder("dir.bin"), std::nullopt},
        {tree.Path("absent.bin"), std::nullopt},
    };
    for (const auto& [path, size] : cases) {
        const std::optional<HintedFile> hinted = HintWholeFileRead(path);
        EXPECT_EQ(hinted ? std::optional(hinted->size) : std::nullopt, size) << path;
    }
    for (const std::string& path : {small, large}) EXPECT_TRUE(HintWholeFileRead(path)->held) << path;
}

// The readers ahead of a walk start at the first image the walk has to wait for: a file
// the system holds, or an empty one, must not count as waited for, nor one it must bring
// in from the disk as held; either way every byte is read.
TEST(WholeFileReads, TellWhetherTheFirstReadWaitedForTheDisk) {
    TempTree tree;
    std::string bytes(10000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    const std::string path = tree.File("image.bin", bytes);
    const auto first_read_waited = [&] {
        WholeFileReads reads(path);
        const ByteBuffer copy = reads.Read();
        EXPECT_EQ(std::string(copy.data(), static_cast<std::size_t>(copy.size())), bytes);
        return reads.FirstReadWaited();
    };
    EXPECT_FALSE(first_read_waited()) << "just written";
    const std::string empty = tree.File("empty.bin", "");
    fixtures::DropFromMemory(empty);
    WholeFileReads empty_reads(empty);
    EXPECT_EQ(empty_reads.Read().size(), 0);
    EXPECT_FALSE(empty_reads.FirstReadWaited()) << "empty";
    fixtures::DropFromMemory(path);
    if (fixtures::HeldInMemory(path)) GTEST_SKIP() << "the file system keeps its files in memory";
    EXPECT_TRUE(first_read_waited()) << "dropped from memory";
    EXPECT_FALSE(first_read_waited()) << "read once since";
}
#endif

TEST(Cp1251, RoundTripsTheProgramsTexts) {
    EXPECT_EQ(Cp1251ToUtf8(kNoDataText), "данных нет . . . . . . . . . . .");
    EXPECT_EQ(Utf8ToCp1251("данных нет . . . . . . . . . . ."), kNoDataText);
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB9\x88"), "Ёё№€");
    // Code page 1251 assigns no character to byte 0x98, yet that byte too must become something
    // that maps back to it.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << b;
    }
}

// Windows names files in UTF-16 and the program keeps UTF-8: every name the system can give
// must come back to it unchanged, or a listed or chosen file could not be opened.
TEST(Utf16, CarriesEveryNameBothWaysUnchanged) {
    const std::u16string lone_high(1, char16_t{0xD800}), lone_low(1, char16_t{0xDFFF});
    const struct {
        const char* name;
        std::u16string utf16;
        std::string utf8;
    } cases[] = {
        {"ASCII", u"fw.bin", "fw.bin"},
        {"Cyrillic", u"\u0444.bin", "\xD1\x84.bin"},
        {"outside the first plane", u"\U0001F4BE", "\xF0\x9F\x92\xBE"},
        {"a lone high surrogate", u"a" + lone_high + u"b",
         "a\xED\xA0\x80"
         "b"},
        {"a lone low surrogate", lone_low, "\xED\xBF\xBF"},
        {"surrogates the wrong way round", lone_low + lone_high, "\xED\xBF\xBF\xED\xA0\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8Of(c.utf16), c.utf8);
        EXPECT_EQ(Utf16Of(c.utf8), c.utf16);
    }
}

}  // namespace
}  // namespace velkoran
