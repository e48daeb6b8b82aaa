// What every fault row needs: the scanner run as a child, a scratch tree, the report block
// as the log and as stdout hold it, and whether the build carries a sanitizer that changes
// what limits mean.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scan/report_log.h"
#include "support/scanner_process.h"
#include "support/temp_tree.h"

namespace velkoran::fixtures {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// velkoran-scan in a child, given long enough for the 2 GiB image.
inline ScannerRun RunScannerChild(const std::vector<std::string>& args,
                                  std::optional<ResourceLimit> limit = std::nullopt) {
    ScannerSetting setting;
    setting.limit = limit;
    setting.patience = std::chrono::seconds(90);
    return RunScanner(args, setting);
}

inline const std::string kMarker("\x04\x00\x00\x00\x60\x82\x3B", 7);

// A block as the log holds it; `path_line` as written, control bytes already escaped.
inline std::string LogBlock(const std::string& version, const std::string& path_line) {
    return std::string(kSeparatorLine) + "\r\n" + version + "\r\n" + path_line + "\r\n";
}

// The same block on the scanner's stdout.
inline std::string PrintedBlock(const std::string& version, const std::string& path_line) {
    return std::string(kSeparatorLine) + "\n" + version + "\n" + path_line + "\n";
}

}  // namespace velkoran::fixtures
