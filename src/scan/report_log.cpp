#include "report_log.h"

#include "platform/control_bytes.h"

namespace velkoran {

std::string PathLine(const std::string& path) { return EscapeControlBytes(path); }

void OpenLog(ScanHost& host) {
    if (!host.LogSwitchOn()) return;
    TextFile& log = host.LogFile();
    const std::string path = host.LogPath();
    log.Assign(path);
    if (host.AppendChosen()) {
        if (FileExists(path))
            log.Append();
        else
            log.Rewrite();
    }
    if (host.NewLogChosen()) log.Rewrite();
}

void WriteReportBlock(ScanHost& host, const std::string& version, const std::string& path) {
    const std::string path_line = PathLine(path);
    host.AddOutputLine(std::string(kSeparatorLine));
    host.AddOutputLine(version);
    host.AddOutputPathLine(path_line);
    if (!host.LogSwitchOn()) return;
    TextFile& log = host.LogFile();
    log.WriteLine(kSeparatorLine);
    log.WriteLine(version);
    log.WriteLine(path_line);
    log.MarkBlockEnd();
}

void CloseLog(ScanHost& host) {
    if (host.LogSwitchOn() && FileExists(host.LogPath())) host.LogFile().Close();
}

}  // namespace velkoran
