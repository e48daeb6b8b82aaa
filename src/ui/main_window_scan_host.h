// The engine's view of the main window: its memo, its log controls and the program-wide
// log state, read anew each time the engine asks.
#pragma once

#include "scan/scan_host.h"
#include "search.h"

namespace velkoran {

class MainWindowScanHost : public ScanHost {
public:
    explicit MainWindowScanHost(TForm1& form) : form_(form) {}

    void AddOutputLine(const std::string& line) override;
    void AddOutputPathLine(const std::string& line) override;
    bool LogSwitchOn() override;
    bool AppendChosen() override;
    bool NewLogChosen() override;
    std::string LogPath() override;
    TextFile& LogFile() override;
    void ProcessEvents() override;

private:
    TForm1& form_;
};

}  // namespace velkoran
