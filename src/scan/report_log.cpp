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

void OpenLog(LogSettings& settings, TextFile& log) {
    if (!settings.SwitchOn()) return;
    const std::string path = settings.Path();
    log.Assign(path);
    if (settings.AppendChosen()) {
        if (FileExists(path))
            log.Append();
        else
            log.Rewrite();
    }
    if (settings.NewLogChosen()) log.Rewrite();
}

void WriteReportBlock(const ScanContext& scan, const ImageReading& reading, const std::string& path) {
    const std::string path_line = PathLine(path);
    scan.sink.BlockReported({reading.text, path, path_line, reading.size});
    if (!scan.log_settings.SwitchOn()) return;
    scan.log_file.WriteLine(kSeparatorLine);
    scan.log_file.WriteLine(reading.text);
    scan.log_file.WriteLine(path_line);
}

void CloseLog(LogSettings& settings, TextFile& log) {
    if (settings.SwitchOn() && FileExists(settings.Path())) log.Close();
}

}  // namespace velkoran
