#include "scan_run.h"

#include "folder_walk.h"
#include "report_log.h"

namespace velkoran {

ScanRun::ScanRun(ScanHost& host) : host_(host) {
    OpenLog(host_);
    opened_log_ = host_.LogSwitchOn() && host_.LogFile().IsOpen();
}

ScanRun::~ScanRun() {
    if (opened_log_) host_.LogFile().CloseQuietly();
}

void ScanRun::Folder(const std::string& start_folder) { ScanFolder(host_, start_folder); }

void ScanRun::SingleFile(const std::string& file) { ScanImage(host_, file); }

void ScanRun::Finish() {
    CloseLog(host_);
    if (opened_log_ && host_.LogFile().IsOpen()) host_.LogFile().Close();
    opened_log_ = false;
}

}  // namespace velkoran
