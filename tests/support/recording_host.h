// A scan host that records the output list and lets a test script the log settings and
// act inside the event pump.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scan/scan_host.h"

namespace velkoran::testing {

class RecordingHost : public ScanHost {
public:
    std::vector<std::string> lines;
    bool log_on = false;
    bool append = true;
    std::string log_path;
    TextFile log_file;
    int pumps = 0;
    // Runs inside the event pump, with the number of the pump (1 for the first).
    std::function<void(int)> on_pump;

    void AddOutputLine(const std::string& line) override { lines.push_back(line); }
    bool LogSwitchOn() override { return log_on; }
    bool AppendChosen() override { return append; }
    bool NewLogChosen() override { return !append; }
    std::string LogPath() override { return log_path; }
    TextFile& LogFile() override { return log_file; }
    void ProcessEvents() override;

    // The third line of every block: the reported paths, in order.
    std::vector<std::string> ReportedPaths() const;
};

}  // namespace velkoran::testing
