// One scan run's log handling: opened first, closed last, and never left open however
// the run ends, so every line written reaches the file and the next run can open it.
#pragma once

#include <string>

#include "scan_seams.h"

namespace velkoran {

class ScanRun {
public:
    // Opens the log as the settings say.
    explicit ScanRun(const ScanContext& scan);
    // A run that did not finish closes its log without raising: the first failure is
    // the one reported.
    ~ScanRun();
    ScanRun(const ScanRun&) = delete;
    ScanRun& operator=(const ScanRun&) = delete;

    void ScanTree(const std::string& start_folder);
    void ScanFile(const std::string& file);
    // Closes the log; one this run opened and that is still open (switch turned off or
    // log path changed during the walk) is closed too, and its failures raised.
    void Finish();

private:
    const ScanContext scan_;
    bool opened_log_ = false;
};

}  // namespace velkoran
