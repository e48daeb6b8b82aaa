// A front end for engine tests: records what the scan reports, lets a test script the log
// settings and the walk options, and act inside the event pump.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scan/scan_seams.h"
#include "system/text_file.h"

namespace velkoran::fixtures {

class RecordingScan : public ReportSink, public LogSettings, public EventPump {
public:
    // The output list: separator, version text and path line of every block.
    std::vector<std::string> lines;
    // "path: message" of every image passed over.
    std::vector<std::string> passed_over;
    bool log_on = false;
    bool append = true;
    std::string log_path;
    TextFile log_file;
    WalkOptions walk;
    // Where images are read; a test may put a read-ahead source here.
    ImageSource* images = &immediate_;
    int pumps = 0;
    // Runs inside the event pump, with the number of the pump (1 for the first).
    std::function<void(int)> on_pump;

    ScanContext Context() { return {*this, *this, *images, walk}; }

    void BlockReported(const ReportBlock& block) override;
    void ImagePassedOver(const std::string& path, const Failure& failure) override;
    bool SwitchOn() override { return log_on; }
    bool AppendChosen() override { return append; }
    bool NewLogChosen() override { return !append; }
    std::string Path() override { return log_path; }
    void ProcessEvents() override;

    // The third line of every block: the reported paths, in order.
    std::vector<std::string> ReportedPaths() const;

private:
    ImmediateImageSource immediate_;
};

}  // namespace velkoran::fixtures
