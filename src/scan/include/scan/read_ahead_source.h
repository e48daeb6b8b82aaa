// Asks the system, on a second thread that follows the same walk ahead of it, to bring in
// the bytes of the images the walk is about to reach, so that a cold walk does not wait on
// the disk image by image and several reads are in flight at once. The walk still reads
// every image itself when it reaches it, so texts, messages and their order are those of a
// read at that moment, whatever changed in the tree meanwhile.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "image_source.h"

namespace velkoran {

class ReadAheadImageSource final : public ImageSource {
public:
    // How far ahead of the walk the system is asked to bring images in: the page cache's
    // memory, not the process's.
    static constexpr std::size_t kMaxHintedImages = 1024;
    static constexpr std::int64_t kMaxHintedBytes = std::int64_t{256} << 20;
    // The most images passed over unasked after one found held: so many are read from the
    // disk by the walk alone where a tree held in part goes on with images it does not hold.
    static constexpr std::uint64_t kMostPassedOver = 64;

    ReadAheadImageSource() = default;
    ~ReadAheadImageSource() override { WalkEnded(); }
    ReadAheadImageSource(const ReadAheadImageSource&) = delete;
    ReadAheadImageSource& operator=(const ReadAheadImageSource&) = delete;

    // Starts the reader on its own walk of `folder`, unless the machine has one processor,
    // the process runs under tight limits or the system reads ahead by itself: then
    // nothing is asked for ahead.
    void WalkBegins(const std::string& folder, const WalkOptions& options) override;
    // Stops the reader.
    void WalkEnded() override;
    void ImageReached() override;

private:
    // The engine's test seam (test_seam/scan_testing/) waits on the reader's progress.
    friend struct ReadAheadSeam;

    struct Hint {
        std::uint64_t index;  // of the image in walk order
        std::int64_t bytes;
    };

    void Work(const std::string& folder, bool sort_entries);
    // Waits until the reader may run further ahead; false when it is to stop.
    bool WaitForRoom();
    bool RoomToResume() const;  // with the mutex held
    void Hinted(std::uint64_t index, std::int64_t bytes);

    std::thread reader_;
    std::mutex mutex_;  // guards everything below
    std::condition_variable reader_wake_;
    std::condition_variable walk_wake_;
    std::deque<Hint> hints_;  // the walk has not reached them yet
    std::int64_t hinted_bytes_ = 0;
    std::uint64_t images_hinted_ = 0;
    std::uint64_t images_reached_ = 0;  // by the walk
    bool stopping_ = false;
    bool reader_done_ = false;
    bool reader_waits_ = false;
    bool walk_waits_ = false;  // for the test seam
};

}  // namespace velkoran
