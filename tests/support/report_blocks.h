// What the window tests feed the program and compare its log with: an image with a given
// version text, and the report block the log holds for it.
#pragma once

#include <string>

namespace velkoran::fixtures {

// An image whose version text is `version` (letters and digits only, so kept as they are).
std::string Image(const std::string& version);
// A report block as the log holds it.
std::string LogBlock(const std::string& version, const std::string& path);

}  // namespace velkoran::fixtures
