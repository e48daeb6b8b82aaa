#include "read_ahead_source.h"

#include <new>
#include <system_error>

#include "system/failure.h"
#include "system/file_stamp.h"
#include "system/resource_limits.h"
#include "tree_walk.h"

namespace velkoran {

namespace {

// What the reader learns of one image; nothing that a failure would tell, since the walk
// meets every failure itself. `large`: the image is the walk's to read.
std::optional<StampedReading> ReadAhead(const std::string& path, bool& large) {
    try {
        std::optional<StampedReading> reading = ReadSmallImage(path, ReadAheadImageSource::kMaxReadAheadBytes);
        large = !reading;
        return reading;
    } catch (const Failure&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

// The next image of a walk, if any.
bool NextImage(TreeWalk& walk, std::string& path) {
    WalkStep step;
    while (walk.Next(step)) {
        if (step.folder_entered || !IsImageEntry(*step.entry)) continue;
        path = *step.folder + step.entry->name;
        return true;
    }
    return false;
}

}  // namespace

void ReadAheadImageSource::WalkBegins(const std::string& folder, const WalkOptions& options) {
    WalkEnded();
    if (std::thread::hardware_concurrency() < 2 || ResourcesAreTight()) return;
    stopping_ = false;
    reader_done_ = false;
    images_reached_ = 0;
    try {
        reader_ = std::thread([this, folder, sort = options.sort_entries] { Work(folder, sort); });
    } catch (const std::system_error&) {
        // Without a second thread every image is read on arrival.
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
    prepared_.clear();
    prepared_text_bytes_ = 0;
    hints_.clear();
    hinted_bytes_ = 0;
}

ImageReading ReadAheadImageSource::Read(const std::string& path) {
    if (reader_.joinable()) {
        std::optional<Prepared> prepared = Take(path);
        // Same file, same size, same times, settled before the reader read it: the bytes a
        // read now would give are the ones the reader saw.
        if (prepared && prepared->reading && UnchangedSinceRead(path, prepared->reading->stamp)) {
            ++readings_used_;
            return std::move(prepared->reading->reading);
        }
    }
    return ReadImage(path);
}

// Two walks of the same tree in the same order: one reads the small images near the walk;
// the other, from the first large image on, asks the system for the bytes of the large
// images far ahead, which the walk reads itself. A tree of small images is spared the
// second walk's look at every file.
void ReadAheadImageSource::Work(const std::string& folder, bool sort_entries) {
    try {
        TreeWalk hint_walk(folder, sort_entries);
        TreeWalk read_walk(folder, sort_entries);
        std::uint64_t hinted = 0;
        std::uint64_t read = 0;
        bool met_large_image = false;
        bool hinting = true;
        bool reading = true;
        std::string path;
        while (reading || (hinting && met_large_image)) {
            const Step step = WaitForRoom(hinting && met_large_image, reading);
            if (step == Step::kStop) break;
            if (step == Step::kHint) {
                hinting = NextImage(hint_walk, path);
                if (hinting) HintAhead(++hinted, path);
                continue;
            }
            reading = NextImage(read_walk, path);
            if (!reading || !TakeInHand(++read, path)) continue;
            bool large = false;
            std::optional<StampedReading> prepared = ReadAhead(path, large);
            met_large_image = met_large_image || large;
            Hand({std::move(path), std::move(prepared)});
        }
    } catch (...) {
        // A folder that cannot be listed, or no memory for a listing: the walk meets the
        // same condition itself, and until then reads on arrival.
    }
    const std::lock_guard lock(mutex_);
    reader_done_ = true;
    in_hand_.clear();
    if (walk_waits_) walk_wake_.notify_one();
}

ReadAheadImageSource::Step ReadAheadImageSource::WaitForRoom(bool hinting, bool reading) {
    std::unique_lock lock(mutex_);
    const auto may_hint = [&] { return hinting && HasRoomToHint(); };
    const auto may_read = [&] { return reading && HasRoomToPrepare(); };
    reader_waits_ = true;
    reader_wake_.wait(lock, [&] { return stopping_ || may_hint() || may_read(); });
    reader_waits_ = false;
    if (stopping_) return Step::kStop;
    return may_hint() ? Step::kHint : Step::kRead;
}

void ReadAheadImageSource::HintAhead(std::uint64_t index, const std::string& path) {
    {
        const std::lock_guard lock(mutex_);
        if (index <= images_reached_ + 1) return;  // the walk reads it now or next
    }
    // The small ones are the reader's own to read, and soon.
    const std::int64_t bytes = HintWholeFileRead(path, kMaxReadAheadBytes + 1).value_or(0);
    const std::lock_guard lock(mutex_);
    hints_.push_back({index, bytes});
    hinted_bytes_ += bytes;
}

bool ReadAheadImageSource::TakeInHand(std::uint64_t index, const std::string& path) {
    const std::lock_guard lock(mutex_);
    // The images right after the walk's are the walk's to read: the reader would finish
    // them no sooner, and the two read side by side instead of one waiting for the other.
    if (index <= images_reached_ + kImagesLeftToTheWalk) return false;
    in_hand_ = path;
    return true;
}

void ReadAheadImageSource::Hand(Prepared prepared) {
    const std::lock_guard lock(mutex_);
    in_hand_.clear();
    if (prepared.reading) prepared_text_bytes_ += prepared.reading->reading.text.size();
    prepared_.push_back(std::move(prepared));
    if (walk_waits_) walk_wake_.notify_one();
}

std::optional<ReadAheadImageSource::Prepared> ReadAheadImageSource::Take(const std::string& path) {
    std::unique_lock lock(mutex_);
    ++images_reached_;
    while (!hints_.empty() && hints_.front().index <= images_reached_) {
        hinted_bytes_ -= hints_.front().bytes;
        hints_.pop_front();
    }
    if (reader_waits_) reader_wake_.notify_one();
    for (;;) {
        for (auto it = prepared_.begin(); it != prepared_.end(); ++it) {
            if (it->path != path) continue;
            // Images prepared before this one are ones the walk no longer meets: the tree
            // changed after the reader listed it.
            for (auto passed = prepared_.begin(); passed != it + 1; ++passed)
                if (passed->reading) prepared_text_bytes_ -= passed->reading->reading.text.size();
            Prepared taken = std::move(*it);
            prepared_.erase(prepared_.begin(), it + 1);
            return taken;
        }
        if (in_hand_ != path) return std::nullopt;
        // The reader began this very image before the walk reached it: it finishes sooner.
        walk_waits_ = true;
        walk_wake_.wait(lock, [&] { return in_hand_ != path; });
        walk_waits_ = false;
    }
}

bool ReadAheadImageSource::HasRoomToPrepare() const {
    return prepared_.size() < kMaxPreparedImages && prepared_text_bytes_ < kMaxPreparedTextBytes;
}

bool ReadAheadImageSource::HasRoomToHint() const {
    return hints_.size() < kMaxHintedImages && hinted_bytes_ < kMaxHintedBytes;
}

void ReadAheadImageSource::WaitUntilPreparedForTesting(std::size_t count) {
    std::unique_lock lock(mutex_);
    walk_waits_ = true;
    walk_wake_.wait(lock, [&] { return prepared_.size() >= count || reader_done_ || !reader_.joinable(); });
    walk_waits_ = false;
}

}  // namespace velkoran
