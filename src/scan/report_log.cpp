#include "report_log.h"

namespace velkoran {

std::string PathLine(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string line;
    line.reserve(path.size());
    for (const char c : path) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            line += "\\x";
            line += kHex[b >> 4];
            line += kHex[b & 0xF];
        } else {
            line += c;
        }
    }
    return line;
}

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
}

void CloseLog(ScanHost& host) {
    if (host.LogSwitchOn() && FileExists(host.LogPath())) host.LogFile().Close();
}

}  // namespace velkoran
