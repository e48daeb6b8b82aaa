// Unbuffered writes to stderr, for messages that must appear at once and in order.
#pragma once

#include <string_view>

namespace velkoran::cli {

// Writes what stderr takes; a stderr that takes nothing is left at that.
void WriteStderr(std::string_view bytes);

}  // namespace velkoran::cli
