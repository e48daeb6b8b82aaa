// Texts reach the screen from two sources: the program's own strings, which are
// Windows-1251 bytes, and names from the file system, which are bytes in the locale's
// encoding. A control takes a plain std::string as the former and a PathText as the latter.
#pragma once

#include <string>

namespace velkoran {

struct PathText {
    std::string bytes;
};

}  // namespace velkoran
