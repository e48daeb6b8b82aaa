// Text as it leaves the program: a path line in a report or the log, a message, the
// scanner's standard streams. Inside, a path is kept as the file system gives it (on
// Windows its UTF-8 form, so no name is lost); outside, it is the bytes the system's own
// programs use for text.
#pragma once

#include <string>
#include <string_view>

namespace velkoran {

// A path's bytes as written out: as they are on POSIX; on Windows in the system's ANSI
// code page, a character the code page cannot hold becoming what the system's conversion
// gives for it.
std::string PathTextOut(std::string_view path);

// The program's own Windows-1251 text as the standard streams carry it: UTF-8 on POSIX,
// the ANSI code page on Windows.
std::string ProgramTextOut(std::string_view cp1251);

}  // namespace velkoran
