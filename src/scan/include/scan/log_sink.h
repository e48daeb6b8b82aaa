// The log as a report sink: it takes each block after the front end's sink has it, and
// only while the log switch is on at that block, since the user can turn it on or off
// while a walk lets events run.
#pragma once

#include "scan_seams.h"
#include "system/text_file.h"

namespace velkoran {

class LogSink final : public ReportSink {
public:
    // `file` is the front end's, as it outlives a run.
    LogSink(LogSettings& settings, TextFile& file) : settings_(settings), file_(file) {}
    // A log this sink opened and that is still open is closed without raising: the first
    // failure is the one reported, and the next run can open the log.
    ~LogSink() override;
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    // Opens the log as the settings say.
    void Open();
    void BlockReported(const ReportBlock& block) override;
    // Closes the log as the settings say; one this sink opened and that is still open
    // (switch turned off or log path changed during the walk) is closed too, and its
    // failures raised.
    void Close();

private:
    LogSettings& settings_;
    TextFile& file_;
    bool opened_ = false;
};

}  // namespace velkoran
