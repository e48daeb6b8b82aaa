// One image as one line of JSON, for programs that read the scanner's output.
#pragma once

#include <string>
#include <string_view>

namespace velkoran::cli {

// `bytes` with every byte that does not belong to a well-formed UTF-8 sequence (overlong
// forms, surrogates and code points past U+10FFFF included) turned into U+FFFD.
// `replaced` tells whether any was.
std::string RepairedUtf8(std::string_view bytes, bool& replaced);

// {"path":...,"version":...,"found":...} and a newline, in three pieces, so that a version
// text as long as its image is written out as it is instead of copied into the record;
// "path_hex" is added when the path is not valid UTF-8, so the raw bytes are not lost.
// `version` is the engine's text, Windows-1251, and must outlive the record.
struct JsonRecord {
    std::string before;
    std::string_view version;
    std::string after;
};
JsonRecord JsonRecordOf(const std::string& path, const std::string& version);
JsonRecord JsonRecordOf(const std::string& path, std::string&& version) = delete;

}  // namespace velkoran::cli
