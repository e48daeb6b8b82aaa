#include "scan/read_ahead_source.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "system/file_stamp.h"
#include "system/resource_limits.h"
#include "tree_walk.h"

namespace velkoran {

// Nothing starts before the walk has to wait for an image: on a tree the system holds
// already, the readers would only list its folders a second time.
void ReadAheadImageSource::WalkBegins(const std::string& folder, const WalkOptions& options) {
    WalkEnded();
    if (std::thread::hardware_concurrency() < 2 || ResourcesAreTight() || !HintsHelp()) return;
    walk_folder_ = folder;
    sort_entries_ = options.sort_entries;
    stopping_ = false;
    readers_done_ = 0;
    shared_from_ = 0;
    images_hinted_ = 0;
    images_reached_ = 0;
}

// The folder is kept only until the readers start.
void ReadAheadImageSource::ImageWaitedFor() {
    if (walk_folder_) StartReaders();
}

// Every reader starts, or none: a share of the images that no reader takes would be read
// from the disk by the walk alone. Started once a walk.
void ReadAheadImageSource::StartReaders() {
    const std::string folder = *walk_folder_;
    walk_folder_.reset();
    try {
        for (std::size_t share = 0; share < kReaders; ++share)
            readers_[share] = std::thread([this, folder, share] { Work(folder, sort_entries_, share); });
    } catch (const std::system_error&) {
        // Without more threads every image is read from the disk when it is reached.
        WalkEnded();
    }
}

void ReadAheadImageSource::WalkEnded() {
    walk_folder_.reset();
    if (!Running()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        reader_wake_.notify_all();
        shares_wake_.notify_all();
    }
    for (std::thread& reader : readers_)
        if (reader.joinable()) reader.join();
    hints_.clear();
    hinted_bytes_ = 0;
}

// Counted from the walk's first image, readers or not, so that readers that start late
// know where the walk is.
void ReadAheadImageSource::ImageReached() {
    if (!Running()) {
        if (walk_folder_) ++images_reached_;
        return;
    }
    const std::lock_guard lock(mutex_);
    ++images_reached_;
    while (!hints_.empty() && hints_.begin()->first <= images_reached_) {
        hinted_bytes_ -= hints_.begin()->second;
        hints_.erase(hints_.begin());
    }
    if (readers_waiting_ > 0 && RoomToResume()) reader_wake_.notify_all();
}

// On a tree the system holds already, asking for each image again would only cost the
// walk a second opening of it: after an image found held, the reader passes over the next
// ones unasked, twice as many after each image found held in a row up to kMostPassedOver,
// and asks for every image again from the first one it finds missing.
void ReadAheadImageSource::Work(const std::string& folder, bool sort_entries, std::size_t share) {
    try {
        if (share > 0 && !WaitForShares()) return Done();
        TreeWalk walk(folder, sort_entries);
        WalkStep step;
        std::uint64_t index = 0;
        std::uint64_t to_pass_over = 0;
        std::uint64_t next_pass = 1;
        while (WaitForRoom() && walk.Next(step)) {
            if (step.folder_entered || step.entry == nullptr || !IsImageEntry(*step.entry)) continue;
            // Started late, the readers catch up with the walk first.
            if (!Takes(share, ++index) || index <= images_reached_) continue;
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
            if (hinted && hinted->read_here && share == 0) ShareFrom(index + 1);
        }
    } catch (...) {
        // No descriptor or memory left for a listing: the walk meets the same condition
        // itself, and until then reads from the disk.
    }
    Done();
}

bool ReadAheadImageSource::Takes(std::size_t share, std::uint64_t index) const {
    const std::uint64_t from = shared_from_.load(std::memory_order_relaxed);
    if (from == 0 || index < from) return share == 0;
    return (index - from) % kReaders == share;
}

void ReadAheadImageSource::ShareFrom(std::uint64_t index) {
    const std::lock_guard lock(mutex_);
    if (shared_from_ != 0) return;
    shared_from_ = index;
    shares_wake_.notify_all();
}

bool ReadAheadImageSource::WaitForShares() {
    std::unique_lock lock(mutex_);
    shares_wake_.wait(lock, [&] { return stopping_ || shared_from_ != 0 || readers_done_ > 0; });
    return !stopping_ && shared_from_ != 0;
}

void ReadAheadImageSource::Done() {
    const std::lock_guard lock(mutex_);
    ++readers_done_;
    walk_wake_.notify_all();
    shares_wake_.notify_all();
}

// Once as many images ahead as it may run, the reader waits until the walk has taken a
// quarter of them, so that the two threads do not wake each other at every image (on a
// tree held in memory, where it passes over most images, image by image). Held back by
// the bytes ahead, it runs on as soon as they are below the bound again: on a tree read
// from the disk, the bytes in flight are what keep the walk from waiting.
bool ReadAheadImageSource::WaitForRoom() {
    std::unique_lock lock(mutex_);
    if (hints_.size() >= kMaxHintedImages || hinted_bytes_ >= kMaxHintedBytes) {
        ++readers_waiting_;
        reader_wake_.wait(lock, [&] { return stopping_ || RoomToResume(); });
        --readers_waiting_;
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
    hints_.emplace(index, bytes);
    hinted_bytes_ += bytes;
}

}  // namespace velkoran
