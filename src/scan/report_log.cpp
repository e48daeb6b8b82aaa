/*
 * Opens and closes the log as the settings stand at each call, and passes each image's reading to
 * the scan's sink as one block, with its path turned into a line by PathLine.
 */
#include "scan/report_log.h"

#include "system/control_bytes.h"
#include "system/outgoing_text.h"

namespace velkoran {

std::string PathLine(const std::string& path) { return EscapeControlBytes(PathTextOut(path)); }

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
    // Tested apart from the append choice: with both set, the file ends up rewritten, and with
    // neither, no open call is made.
    if (settings.NewLogChosen()) log.Rewrite();
}

void WriteReportBlock(const ScanContext& scan, const ImageReading& reading, const std::string& path) {
    const std::string path_line = PathLine(path);
    scan.sink.BlockReported({reading.text, path, path_line, reading.size});
}

void CloseLog(LogSettings& settings, TextFile& log) {
    if (settings.SwitchOn() && FileExists(settings.Path())) log.Close();
}

}  // namespace velkoran
