// Finding the version text inside a firmware image.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkoran {

// "данных нет . . . . . . . . . . ." in Windows-1251.
inline constexpr std::string_view kNoDataText = "\xE4\xE0\xED\xED\xFB\xF5 \xED\xE5\xF2 . . . . . . . . . . .";

// The text after the last version marker, collected up to and including a stop byte,
// before the underscore trim; empty when there is no marker.
std::string MarkerText(std::string_view data);
// The text after the first "STACKEND" met by the candidate walk, before the trim.
std::string StackendText(std::string_view data);
std::string TrimUnderscores(std::string_view text);

// Both searches over bytes already in memory, trimmed; empty means no version text.
std::string ExtractVersionText(std::string_view data);

struct ImageReading {
    std::string text;  // the version text or the no-data text
    std::int64_t size = 0;
    // The first read had to wait for the disk, or the system cannot tell.
    bool first_read_waited = false;
};

// Reads the file once for each search, holding one copy at a time; a pipe or a device,
// whose bytes come once, is read once for both. `result` is written once, as the last
// step: a failure leaves it as it was.
void ReadFirmwareVersion(const std::string& path, ImageReading& result);

}  // namespace velkoran
