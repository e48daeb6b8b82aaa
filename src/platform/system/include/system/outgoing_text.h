// Text as it leaves the program: a path line in a report or the log, a message, the
// scanner's standard streams. Inside, a path is kept as the file system gives it (on
// Windows its UTF-8 form, so no name is lost); outside, it is the bytes the system's own
// programs use for text.
#pragma once

#include <string>
#include <string_view>

namespace velkoran {

// A path's bytes as the log and the window's report write them out: as they are on POSIX;
// on Windows in the system's ANSI code page, a character the code page cannot hold
// becoming "?" (never a look-alike, which could name another file).
std::string PathTextOut(std::string_view path);

// The program's own Windows-1251 text as the scanner's standard output carries it: UTF-8.
std::string ProgramTextOut(std::string_view cp1251);

}  // namespace velkoran
