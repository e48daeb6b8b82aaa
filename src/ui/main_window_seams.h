// The engine's view of the main window: its memo as the report sink, its log controls and
// the program-wide log path as the log settings, the application's event loop as the pump.
#pragma once

#include "scan/scan_seams.h"
#include "ui/search.h"

namespace velkoran {

class MemoSink final : public ReportSink {
public:
    explicit MemoSink(TMemo& memo) : memo_(memo) {}
    void BlockReported(const ReportBlock& block) override;

private:
    TMemo& memo_;
};

class LogControls final : public LogSettings {
public:
    explicit LogControls(TForm1& form) : form_(form) {}
    bool SwitchOn() override;
    bool AppendChosen() override;
    bool NewLogChosen() override;
    std::string Path() override;

private:
    TForm1& form_;
};

class ApplicationPump final : public EventPump {
public:
    void ProcessEvents() override;
};

}  // namespace velkoran
