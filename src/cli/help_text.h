// The texts that tell a user how to call the scanner.
#pragma once

#include <string_view>

namespace velkoran::cli {

// The view points into a string literal, which lives as long as the program, so it can be passed
// around by value without dangling. The line end is part of the text; a caller that added its own
// would print an empty line after it.
inline constexpr std::string_view kVersionText = "velkoran-scan 1.1\n";

// The short form shown after a usage error.
inline constexpr std::string_view kUsageText =
    "Usage: velkoran-scan [--log FILE [--new-log]] [--keep-going] [--json] [--sort] [--stats] [--no-read-ahead] "
    "PATH...\n"
    "Try 'velkoran-scan --help' for more information.\n";

// Adjacent literals join with nothing between them, so a line without its own \n runs into the
// next. The synopsis is a separate copy of the one in kUsageText: an option added or renamed has
// to change in both. The signal statuses are 128 plus the signal number: SIGINT is 2, giving 130,
// and SIGPIPE is 13, giving 141. For path_hex, a file named a, byte FF, .bin shows U+FFFD in place
// of that byte and carries 61ff2e62696e. Even without --no-read-ahead the scan stays on one thread
// where ImageReadAhead finds fewer than two processors or tight resource limits.
inline constexpr std::string_view kHelpText =
    "Usage: velkoran-scan [--log FILE [--new-log]] [--keep-going] [--json] [--sort] [--stats] [--no-read-ahead] "
    "PATH...\n"
    "\n"
    "Reads firmware images and prints the version text each one carries.\n"
    "Each PATH in turn: a folder is walked with every folder below it and each file\n"
    "whose name ends exactly in \".bin\" is read; any other PATH is read as one image,\n"
    "whatever its name. Each image gives three lines: 62 asterisks, the version text\n"
    "(or \"данных нет . . . . . . . . . . .\" when there is none), and the\n"
    "file's path, with control bytes shown as \\xNN.\n"
    "\n"
    "Options:\n"
    "  --log FILE    also write the report blocks to FILE, appending to what it holds\n"
    "                (created when missing); CR LF line ends, Windows-1251 text\n"
    "  --new-log     empty FILE first instead of appending (needs --log)\n"
    "  --keep-going  report an image that cannot be opened, read or held in memory\n"
    "                on stderr, pass over it and go on; the exit status is then 1\n"
    "  --json        print one JSON object per image and line instead:\n"
    "                {\"path\": ..., \"version\": ..., \"found\": true|false}, UTF-8;\n"
    "                \"found\" is false when the image has no version text. A path\n"
    "                that is not valid UTF-8 shows each byte that is not part of a\n"
    "                valid UTF-8 sequence as U+FFFD, and the object then also has\n"
    "                \"path_hex\": the path's raw bytes in lowercase hex\n"
    "  --sort        walk each folder's entries in byte order of their names instead\n"
    "                of the order the file system lists them, so runs can be diffed\n"
    "  --stats       at the end, print one line on stderr:\n"
    "                images=N version=N no-data=N [failed=N] bytes=N seconds=S\n"
    "                (failed= only with --keep-going; bytes is the images' total size)\n"
    "  --no-read-ahead  ask the system for no image ahead of the walk: one thread\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n"
    "\n"
    "When stderr is a terminal, a progress line there shows the images read, their\n"
    "bytes and the current folder.\n"
    "\n"
    "Exit status: 0 when every image was read, 1 when a failure ended the scan or\n"
    "--keep-going passed over an image, 2 for a usage error, 130, 143, 129 or 131\n"
    "when SIGINT (Ctrl-C), SIGTERM, SIGHUP or SIGQUIT stopped the scan, 141 when the\n"
    "reader of standard output went away.\n";

}  // namespace velkoran::cli
