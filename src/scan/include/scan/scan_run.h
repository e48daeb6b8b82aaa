// One scan run: the log opened first and closed last, and never left open however the
// run ends, so every line written reaches the file and the next run can open it. Every
// block goes to the front end's sink, then to the log.
#pragma once

#include <string>

#include "log_sink.h"
#include "report_fan_out.h"
#include "scan_seams.h"

namespace velkoran {

class ScanRun {
public:
    // Opens the log as the settings say. A run that does not finish closes its log
    // without raising: the first failure is the one reported.
    ScanRun(const ScanContext& front_end, LogSettings& log_settings, TextFile& log_file);

    void ScanTree(const std::string& start_folder);
    void ScanFile(const std::string& file);
    // Closes the log; one this run opened and that is still open (switch turned off or
    // log path changed during the walk) is closed too, and its failures raised.
    void Finish();

private:
    LogSink log_;
    ReportFanOut sinks_;
    const ScanContext scan_;
};

}  // namespace velkoran
