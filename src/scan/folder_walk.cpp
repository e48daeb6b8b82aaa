#include "folder_walk.h"

#include "report_log.h"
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
    try {
        reading = scan.images.Read(path);
    } catch (const Failure& failure) {
        if (!scan.walk.pass_over_failed_images || !IsImageFailure(failure.Kind())) throw;
        scan.sink.ImagePassedOver(path, failure);
        return;
    }
    WriteReportBlock(scan, reading, path);
}

void ScanFolder(const ScanContext& scan, const std::string& folder) {
    const WalkInProgress in_progress(scan.images, folder, scan.walk);
    TreeWalk walk(folder, scan.walk.sort_entries);
    WalkStep step;
    while (walk.Next(step)) {
        if (step.folder_entered) {
            scan.sink.FolderEntered(*step.folder);
            continue;
        }
        scan.pump.ProcessEvents();
        if (IsImageEntry(*step.entry)) ScanImage(scan, *step.folder + step.entry->name);
    }
}

}  // namespace velkoran
