// The report block and the log file's three operations of a scan run.
#pragma once

#include <string>
#include <string_view>

#include "scan_seams.h"
#include "system/text_file.h"
#include "version_text.h"

namespace velkoran {

inline constexpr std::string_view kSeparatorLine = "**************************************************************";

// A path as a report line: the path as text leaves the program (PathTextOut), its control
// bytes as \xNN so that a file name cannot forge lines in the memo or the log; any other
// byte stays as it is.
std::string PathLine(const std::string& path);

void OpenLog(LogSettings& settings, TextFile& log);
// Hands the image's block to the scan's sink: the output list's sink, then the log's.
void WriteReportBlock(const ScanContext& scan, const ImageReading& reading, const std::string& path);
void CloseLog(LogSettings& settings, TextFile& log);

}  // namespace velkoran
