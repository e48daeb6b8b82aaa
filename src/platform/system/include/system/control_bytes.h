// Text from outside the program (a file name above all) made safe to show: a control byte
// could forge a line in a report or drive the terminal that shows a message.
#pragma once

#include <string>
#include <string_view>

namespace velkoran {

// Each byte below 0x20 and 0x7F as \xNN in uppercase hex; every other byte as it is.
std::string EscapeControlBytes(std::string_view text);

}  // namespace velkoran
