/*
 * Gives tests a way to the read-ahead source's private state, through one struct that the free
 * functions forward to.
 */
#include "scan_testing/read_ahead.h"

namespace velkoran {

struct ReadAheadSeam {
    static void WaitUntilAhead(ReadAheadImageSource& source, std::size_t count) {
        source.ImageWaitedFor();
        std::unique_lock lock(source.mutex_);
        // Hinted signals walk_wake_ only while this flag is set; without it, reaching `count`
        // would go unnoticed until a reader finished.
        source.walk_waits_ = true;
        source.walk_wake_.wait(lock, [&] {
            // A tree with fewer than `count` images ends the wait when the last reader is done;
            // readers that never started end it at once.
            return source.images_hinted_ >= count || source.readers_done_ == source.kReaders || !source.Running();
        });
        source.walk_waits_ = false;
    }
    static bool ReadersRunning(const ReadAheadImageSource& source) { return source.Running(); }
    static std::size_t ImagesHinted(ReadAheadImageSource& source) {
        const std::lock_guard lock(source.mutex_);
        return source.images_hinted_;
    }
};

void WaitUntilAheadForTesting(ReadAheadImageSource& source, std::size_t count) {
    ReadAheadSeam::WaitUntilAhead(source, count);
}

bool ReadersRunningForTesting(const ReadAheadImageSource& source) { return ReadAheadSeam::ReadersRunning(source); }

std::size_t ImagesHintedForTesting(ReadAheadImageSource& source) { return ReadAheadSeam::ImagesHinted(source); }

}  // namespace velkoran
