#include "folder_walk.h"

#include <new>

#include "scan/report_log.h"
#include "scan/version_text.h"
#include "tree_walk.h"

namespace velkoran {

namespace {

bool IsImageFailure(FailureKind kind) {
    return kind == FailureKind::kFileOpen || kind == FailureKind::kRead || kind == FailureKind::kOutOfMemory;
}

// Tells the image source that its walk is over however the walk ends, so that nothing is
// read ahead for a walk that no longer goes on.
class WalkInProgress {
public:
    WalkInProgress(ImageSource& images, const std::string& folder, const WalkOptions& options) : images_(images) {
        images_.WalkBegins(folder, options);
    }
    ~WalkInProgress() { images_.WalkEnded(); }
    WalkInProgress(const WalkInProgress&) = delete;
    WalkInProgress& operator=(const WalkInProgress&) = delete;

private:
    ImageSource& images_;
};

}  // namespace

void ScanImage(const ScanContext& scan, const std::string& path) {
    ImageReading reading;
    scan.images.ImageReached();
    try {
        ReadFirmwareVersion(path, reading);
    } catch (const Failure& failure) {
        if (!scan.walk.pass_over_failed_images || !IsImageFailure(failure.Kind())) throw;
        scan.sink.ImagePassedOver(path, failure);
        return;
    }
    if (reading.first_read_waited) scan.images.ImageWaitedFor();
    // A block that does not fit in memory beside its text (a JSON record, the memo's
    // lines) is the out-of-memory failure, passed over like an image that does not fit.
    try {
        WriteReportBlock(scan, reading, path);
    } catch (const std::bad_alloc&) {
        reading = {};
        if (!scan.walk.pass_over_failed_images) throw OutOfMemoryFailure();
        scan.sink.ImagePassedOver(path, OutOfMemoryFailure());
    }
}

void ScanFolder(const ScanContext& scan, const std::string& folder) {
    const WalkInProgress in_progress(scan.images, folder, scan.walk);
    TreeWalk walk(folder, scan.walk.sort_entries);
    WalkStep step;
    while (walk.Next(step)) {
        if (step.not_listed != nullptr) {
            if (!scan.walk.pass_over_failed_images) throw *step.not_listed;
            scan.sink.ImagePassedOver(*step.folder, *step.not_listed);
            continue;
        }
        if (step.folder_entered) {
            scan.sink.FolderEntered(*step.folder);
            continue;
        }
        scan.pump.ProcessEvents();
        if (IsImageEntry(*step.entry)) ScanImage(scan, *step.folder + step.entry->name);
    }
}

}  // namespace velkoran
