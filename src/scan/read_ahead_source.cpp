#include "scan/read_ahead_source.h"

#include <algorithm>
#include <optional>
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
        if (reader_waits_ && RoomToResume()) reader_wake_.notify_one();
    }
}

// On a tree the system holds already, asking for each image again would only cost the
// walk a second opening of it: after an image found held, the reader passes over the next
// ones unasked, twice as many after each image found held in a row up to kMostPassedOver,
// and asks for every image again from the first one it finds missing.
void ReadAheadImageSource::Work(const std::string& folder, bool sort_entries) {
    try {
        TreeWalk walk(folder, sort_entries);
        WalkStep step;
        std::uint64_t index = 0;
        std::uint64_t to_pass_over = 0;
        std::uint64_t next_pass = 1;
        while (WaitForRoom() && walk.Next(step)) {
            if (step.folder_entered || step.entry == nullptr || !IsImageEntry(*step.entry)) continue;
            ++index;
            if (to_pass_over > 0) {
                --to_pass_over;
                Hinted(index, 0);
                continue;
            }
            const std::optional<HintedFile> hinted = HintWholeFileRead(*step.folder + step.entry->name);
            if (hinted && hinted->held) {
                to_pass_over = next_pass;
                next_pass = std::min(next_pass * 2, kMostPassedOver);
            } else {
                next_pass = 1;
            }
            Hinted(index, hinted && !hinted->held ? hinted->size : 0);
        }
    } catch (...) {
        // No descriptor or memory left for a listing: the walk meets the same condition
        // itself, and until then reads from the disk.
    }
    const std::lock_guard lock(mutex_);
    reader_done_ = true;
    walk_wake_.notify_all();
}

// Once as many images ahead as it may run, the reader waits until the walk has taken a
// quarter of them, so that the two threads do not wake each other at every image (on a
// tree held in memory, where it passes over most images, image by image). Held back by
// the bytes ahead, it runs on as soon as they are below the bound again: on a tree read
// from the disk, the bytes in flight are what keep the walk from waiting.
bool ReadAheadImageSource::WaitForRoom() {
    std::unique_lock lock(mutex_);
    if (hints_.size() >= kMaxHintedImages || hinted_bytes_ >= kMaxHintedBytes) {
        reader_waits_ = true;
        reader_wake_.wait(lock, [&] { return stopping_ || RoomToResume(); });
        reader_waits_ = false;
    }
    return !stopping_;
}

bool ReadAheadImageSource::RoomToResume() const {
    return hints_.size() <= kMaxHintedImages / 4 * 3 && hinted_bytes_ < kMaxHintedBytes;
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
