/*
 * Writes each report block to the console and keeps the counts for the progress line and the
 * summary. BlockReported counts the block first, prints it as a JSON record or as three text
 * lines, then offers the updated counts to the progress line along with the folder FolderEntered
 * stored last. Images passed over add to the failed count and go out through the console's Report.
 */
#include "cli_sink.h"

#include "json_record.h"
#include "system/control_bytes.h"
#include "system/outgoing_text.h"
#include "scan/report_log.h"

namespace velkoran::cli {

void CliSink::BlockReported(const ReportBlock& block) {
    const bool found = block.version != kNoDataText;
    ++stats_.images;
    ++(found ? stats_.with_version : stats_.no_data);
    stats_.bytes += static_cast<std::uint64_t>(block.image_size);
    if (options_.json) {
        const JsonRecord record = JsonRecordOf(block.path, block.version);
        console_.Out(record.before);
        console_.Out(record.version);
        console_.Out(record.after);
    } else {
        // Converted once, at the first block printed as text, and reused for later ones.
        static const std::string no_data_out = ProgramTextOut(kNoDataText);
        console_.Out(kSeparatorLine);
        console_.Out("\n");
        // Version texts are ASCII; only the no-data text needs converting.
        console_.Out(found ? block.version : no_data_out);
        console_.Out("\n");
        // Standard output carries UTF-8 on every system, the path whole; the report's own
        // path line is in the log's bytes.
        console_.Out(EscapeControlBytes(block.path));
        console_.Out("\n");
    }
    console_.ImageDone();
    console_.Progress(stats_, folder_);
}

void CliSink::FolderEntered(const std::string& folder) {
    folder_ = folder;
    console_.Progress(stats_, folder_);
}

void CliSink::ImagePassedOver(const std::string& path, const Failure& failure) {
    ++stats_.failed;
    console_.Report(PassedOverText(path, failure));
}

std::string PassedOverText(const std::string& path, const Failure& failure) {
    const bool names_no_file = failure.Kind() == FailureKind::kRead || failure.Kind() == FailureKind::kOutOfMemory ||
                               failure.Kind() == FailureKind::kFolderListing;
    // The path is joined on before ErrorReportText runs, so path and message pass through it as
    // one text.
    return ErrorReportText(names_no_file ? PathLine(path) + ": " + failure.Message() : failure.Message());
}

}  // namespace velkoran::cli
