/*
 * Numbers each event pump from 1 before calling the test's hook, and picks paths from the recorded
 * lines.
 */
#include "recording_host.h"

namespace velkoran::testing {

void RecordingHost::ProcessEvents() {
    ++pumps;
    if (on_pump) on_pump(pumps);
}

std::vector<std::string> RecordingHost::ReportedPaths() const {
    std::vector<std::string> paths;
    for (std::size_t i = 2; i < lines.size(); i += 3) paths.push_back(lines[i]);
    return paths;
}

}  // namespace velkoran::testing
