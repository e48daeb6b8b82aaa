// The log settings and the event pump of a command-line scan: fixed by the options, and
// a pump that only looks for a request to stop.
#pragma once

#include "options.h"
#include "system/stop_requests.h"
#include "scan/scan_seams.h"

namespace velkoran::cli {

class OptionsLogSettings final : public LogSettings {
public:
    explicit OptionsLogSettings(const Options& options) : options_(options) {}
    bool SwitchOn() override { return options_.log_on; }
    bool AppendChosen() override { return !options_.new_log; }
    bool NewLogChosen() override { return options_.new_log; }
    std::string Path() override { return options_.log_path; }

private:
    const Options& options_;
};

// Ctrl-C or a request to end stops the walk at its next entry.
class StopRequestPump final : public EventPump {
public:
    void ProcessEvents() override {
        if (StopRequestExitStatus() != 0) throw Failure(FailureKind::kStopped, "Stopped on request");
    }
};

}  // namespace velkoran::cli
