// Finding the version text inside a firmware image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "system/file_stamp.h"

namespace velkoran {

// "данных нет . . . . . . . . . . ." in Windows-1251.
inline constexpr std::string_view kNoDataText =
    "\xE4\xE0\xED\xED\xFB\xF5 \xED\xE5\xF2 . . . . . . . . . . .";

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
};

// Reads the file once for each search, holding one copy at a time; a file that provably
// did not change since before the first read is not read a second time, as that read would
// give the same bytes.
ImageReading ReadImage(const std::string& path);
struct StampedReading {
    ImageReading reading;
    FileReadStamp stamp;  // what the read saw of the file
};

// What ReadImage gives for an image of at most `max_size` bytes, as long as the file is
// unchanged since that read (UnchangedSinceRead): one read serves both searches, since two reads of a file that does not change
// give the same bytes. Nothing when the file is larger.
std::optional<StampedReading> ReadSmallImage(const std::string& path, std::int64_t max_size);

void ReadFirmwareVersion(const std::string& path, std::string& result);

}  // namespace velkoran
