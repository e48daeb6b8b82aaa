/*
 * Formats a scan's counts as one line of space-separated key=value fields, with the time rounded
 * to three decimals: 1.23456 becomes seconds=1.235.
 */
#include "scan_stats.h"

#include <cstdio>

namespace velkoran::cli {

std::string StatsLine(const ScanStats& stats, bool show_failed, double seconds) {
    std::string line = "images=" + std::to_string(stats.images) + " version=" + std::to_string(stats.with_version) +
                       " no-data=" + std::to_string(stats.no_data);
    if (show_failed) line += " failed=" + std::to_string(stats.failed);
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", seconds);
    // The line carries no newline of its own.
    return line + " bytes=" + std::to_string(stats.bytes) + " seconds=" + time;
}

}  // namespace velkoran::cli
