/*
 * Flattens each reported block into three entries of `lines`, the spacing ReportedPaths relies on;
 * passed-over images go to their own list so that they don't disturb it.
 */
#include "recording_scan.h"

namespace velkoran::fixtures {

void RecordingScan::BlockReported(const ReportBlock& block) {
    lines.emplace_back(62, '*');
    lines.push_back(block.version);
    lines.push_back(block.path_line);
}

void RecordingScan::ImagePassedOver(const std::string& path, const Failure& failure) {
    passed_over.push_back(path + ": " + failure.Message());
}

void RecordingScan::ProcessEvents() {
    ++pumps;
    if (on_pump) on_pump(pumps);
}

std::vector<std::string> RecordingScan::ReportedPaths() const {
    std::vector<std::string> paths;
    // Six lines give the entries at 2 and 5.
    for (std::size_t i = 2; i < lines.size(); i += 3) paths.push_back(lines[i]);
    return paths;
}

}  // namespace velkoran::fixtures
