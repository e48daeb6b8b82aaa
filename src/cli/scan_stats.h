// What a scan read, counted for the progress line and the --stats summary.
#pragma once

#include <cstdint>
#include <string>

namespace velkoran::cli {

struct ScanStats {
    std::uint64_t images = 0;  // reported, with a version text or the no-data text
    std::uint64_t with_version = 0;
    std::uint64_t no_data = 0;
    std::uint64_t failed = 0;  // passed over by --keep-going
    std::uint64_t bytes = 0;   // total size of the images reported
};

// "images=N version=N no-data=N [failed=N] bytes=N seconds=S", failed= only when images
// can be passed over.
std::string StatsLine(const ScanStats& stats, bool show_failed, double seconds);

}  // namespace velkoran::cli
