/*
 * Builds matching test data: image bytes around a version text, and its CR LF log block.
 */
#include "support/report_blocks.h"

#include "scan/report_log.h"

namespace velkoran::fixtures {

std::string Image(const std::string& version) {
    // The explicit length keeps the zero bytes, which would otherwise end the string.
    static const std::string kMarker("\x04\x00\x00\x00\x60\x82\x3B", 7);
    return "header" + kMarker + version + "\x01trailer";
}

std::string LogBlock(const std::string& version, const std::string& path) {
    return std::string(kSeparatorLine) + "\r\n" + version + "\r\n" + path + "\r\n";
}

}  // namespace velkoran::fixtures
