// Where velkoran-scan's report blocks go: stdout as text or JSON, counts for the progress
// line and the summary, and a line on stderr for each image passed over.
#pragma once

#include <string>

#include "console.h"
#include "options.h"
#include "scan/scan_seams.h"
#include "scan_stats.h"

namespace velkoran::cli {

class CliSink final : public ReportSink {
public:
    CliSink(const Options& options, Console& console) : options_(options), console_(console) {}

    void BlockReported(const ReportBlock& block) override;
    void FolderEntered(const std::string& folder) override;
    void ImagePassedOver(const std::string& path, const Failure& failure) override;

    const ScanStats& Stats() const { return stats_; }

private:
    const Options& options_;
    Console& console_;
    ScanStats stats_;
    std::string folder_;
};

// The stderr line for an image or folder passed over: the failure's report text, with the
// path in front when the message names no file (read, out-of-memory and folder listing
// failures).
std::string PassedOverText(const std::string& path, const Failure& failure);

}  // namespace velkoran::cli
