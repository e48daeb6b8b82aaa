#include "scan/read_ahead_source.h"

#include <system_error>

#include "system/file_stamp.h"
#include "system/resource_limits.h"
#include "tree_walk.h"

namespace velkoran {

void ReadAheadImageSource::WalkBegins(const std::string& folder, const WalkOptions& options) {
    WalkEnded();
    if (std::thread::hardware_concurrency() < 2 || ResourcesAreTight() || !HintsHelp()) return;
    stopping_ = false;
    reader_done_ = false;
    images_hinted_ = 0;
    images_reached_ = 0;
    try {
        reader_ = std::thread([this, folder, sort = options.sort_entries] { Work(folder, sort); });
    } catch (const std::system_error&) {
        // Without a second thread every image is read from the disk when it is reached.
    }
}

void ReadAheadImageSource::WalkEnded() {
    if (!reader_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        reader_wake_.notify_one();
    }
    reader_.join();
    hints_.clear();
    hinted_bytes_ = 0;
}

void ReadAheadImageSource::ImageReached() {
    if (reader_.joinable()) {
        const std::lock_guard lock(mutex_);
        ++images_reached_;
        while (!hints_.empty() && hints_.front().index <= images_reached_) {
            hinted_bytes_ -= hints_.front().bytes;
            hints_.pop_front();
        }
        if (reader_waits_) reader_wake_.notify_one();
    }
}

void ReadAheadImageSource::Work(const std::string& folder, bool sort_entries) {
    try {
        TreeWalk walk(folder, sort_entries);
        WalkStep step;
        std::uint64_t index = 0;
        while (WaitForRoom() && walk.Next(step)) {
            if (step.folder_entered || step.entry == nullptr || !IsImageEntry(*step.entry)) continue;
            const std::int64_t bytes = HintWholeFileRead(*step.folder + step.entry->name).value_or(0);
            Hinted(++index, bytes);
        }
    } catch (...) {
        // No descriptor or memory left for a listing: the walk meets the same condition
        // itself, and until then reads from the disk.
    }
    const std::lock_guard lock(mutex_);
    reader_done_ = true;
    walk_wake_.notify_all();
}

bool ReadAheadImageSource::WaitForRoom() {
    std::unique_lock lock(mutex_);
    reader_waits_ = true;
    reader_wake_.wait(
        lock, [&] { return stopping_ || (hints_.size() < kMaxHintedImages && hinted_bytes_ < kMaxHintedBytes); });
    reader_waits_ = false;
    return !stopping_;
}

void ReadAheadImageSource::Hinted(std::uint64_t index, std::int64_t bytes) {
    const std::lock_guard lock(mutex_);
    ++images_hinted_;
    if (walk_waits_) walk_wake_.notify_all();
    if (index <= images_reached_) return;  // the walk has read it already
    hints_.push_back({index, bytes});
    hinted_bytes_ += bytes;
}

}  // namespace velkoran
