/*
 * Turns the engine's callbacks into console output and running counts. In text mode the report
 * goes out line by line through AddOutputLine; with JSON those lines only move the block position,
 * and ImageReported writes one record per image instead. FolderListed hands the listing to the
 * read-ahead and keeps the folder's name for the progress lines that follow.
 */
#include "cli_host.h"

#include "json_record.h"
#include "platform/cp1251.h"
#include "scan/report_log.h"
#include "scan/version_text.h"

namespace velkoran::cli {

void CliHost::AddOutputLine(const std::string& line) {
    const int index = line_in_block_;
    // Runs 0, 1, 2 and back to 0, moving on before the JSON return so that it counts lines in both
    // modes.
    line_in_block_ = (line_in_block_ + 1) % 3;
    if (options_.json) return;
    // The position is checked as well, so a path line equal to the no-data text is not converted.
    if (index == 1 && line == kNoDataText) {
        static const std::string no_data_utf8 = Cp1251ToUtf8(kNoDataText) + '\n';
        console_.Out(no_data_utf8);
        return;
    }
    console_.Out(line);
    console_.Out("\n");
}

void CliHost::FolderListed(const std::string& folder, const std::vector<FolderEntry>& entries) {
    read_ahead_.FolderListed(folder, entries);
    folder_ = folder;
    console_.Progress(stats_, folder_);
}

void CliHost::ImageReported(const std::string& path, const std::string& version, std::int64_t bytes) {
    ++stats_.images;
    ++(version == kNoDataText ? stats_.no_data : stats_.with_version);
    stats_.bytes += static_cast<std::uint64_t>(bytes);
    if (options_.json) console_.Out(JsonRecord(path, version));
    console_.ImageDone();
    console_.Progress(stats_, folder_);
}

bool CliHost::PassOverFailedImage(const std::string& path, const Failure& failure) {
    if (!options_.keep_going) return false;
    ++stats_.failed;
    console_.Report(PassedOverText(path, failure));
    return true;
}

std::string PassedOverText(const std::string& path, const Failure& failure) {
    const std::string message = failure.Message();
    const bool names_no_file = failure.Kind() == FailureKind::kRead || failure.Kind() == FailureKind::kOutOfMemory;
    return ErrorReportText(names_no_file ? PathLine(path) + ": " + message : message);
}

}  // namespace velkoran::cli
