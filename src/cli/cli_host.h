// The engine's front end on the command line: report lines to stdout (or JSON), log
// settings from the options, counts for the progress line and the summary.
#pragma once

#include <string>

#include "console.h"
#include "image_read_ahead.h"
#include "options.h"
#include "scan/scan_host.h"
#include "scan_stats.h"

namespace velkoran::cli {

class CliHost : public ScanHost {
public:
    CliHost(const Options& options, Console& console)
        : options_(options), console_(console), read_ahead_(options.sort) {}

    void AddOutputLine(const std::string& line) override;
    bool LogSwitchOn() override { return options_.log_on; }
    bool AppendChosen() override { return !options_.new_log; }
    bool NewLogChosen() override { return options_.new_log; }
    std::string LogPath() override { return options_.log_path; }
    TextFile& LogFile() override { return log_file_; }
    // Nothing waits for events here.
    void ProcessEvents() override {}

    bool SortEntries() override { return options_.sort; }
    void ImageReported(const std::string& path, const std::string& version, std::int64_t bytes) override;
    bool PassOverFailedImage(const std::string& path, const Failure& failure) override;
    void FolderListed(const std::string& folder, const std::vector<FolderEntry>& entries) override;
    ImageReading ReadImageAt(const std::string& path) override { return read_ahead_.Read(path); }

    const ScanStats& Stats() const { return stats_; }

private:
    const Options& options_;
    Console& console_;
    TextFile log_file_;
    ScanStats stats_;
    std::string folder_;
    int line_in_block_ = 0;  // 0 separator, 1 version text, 2 path
    ImageReadAhead read_ahead_;
};

// The stderr line for an image passed over: the failure's report text, with the path in
// front when the message names no file (read and out-of-memory failures).
std::string PassedOverText(const std::string& path, const Failure& failure);

}  // namespace velkoran::cli
