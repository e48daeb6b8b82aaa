/*
 * Writes each reported block to the log, asking the log switch again at every step; opened_
 * records whether Open left a file that this sink has to close.
 */
#include "scan/log_sink.h"

#include "scan/report_log.h"

namespace velkoran {

LogSink::~LogSink() {
    if (opened_) file_.CloseQuietly();
}

void LogSink::Open() {
    OpenLog(settings_, file_);
    opened_ = settings_.SwitchOn() && file_.IsOpen();
}

void LogSink::BlockReported(const ReportBlock& block) {
    if (!settings_.SwitchOn()) return;
    file_.WriteLine(kSeparatorLine);
    file_.WriteLine(block.version);
    file_.WriteLine(block.path_line);
    file_.MarkBlockEnd();
}

void LogSink::Close() {
    CloseLog(settings_, file_);
    // CloseLog closes nothing when the switch is off or no file exists at the path, so a log
    // opened earlier is closed here.
    if (opened_ && file_.IsOpen()) file_.Close();
    opened_ = false;
}

}  // namespace velkoran
