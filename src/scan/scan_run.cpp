#include "scan/scan_run.h"

#include "folder_walk.h"
#include "scan/report_log.h"

namespace velkoran {

ScanRun::ScanRun(const ScanContext& scan) : scan_(scan) {
    OpenLog(scan_.log_settings, scan_.log_file);
    opened_log_ = scan_.log_settings.SwitchOn() && scan_.log_file.IsOpen();
}

ScanRun::~ScanRun() {
    if (opened_log_) scan_.log_file.CloseQuietly();
}

void ScanRun::ScanTree(const std::string& start_folder) { ScanFolder(scan_, start_folder); }

void ScanRun::ScanFile(const std::string& file) { ScanImage(scan_, file); }

void ScanRun::Finish() {
    CloseLog(scan_.log_settings, scan_.log_file);
    if (opened_log_ && scan_.log_file.IsOpen()) scan_.log_file.Close();
    opened_log_ = false;
}

}  // namespace velkoran
