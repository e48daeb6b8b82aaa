// Asks the system, on a second thread that follows the same walk ahead of it, to bring in
// the bytes of the images the walk is about to reach, so that a cold walk does not wait on
// the disk image by image and several reads are in flight at once. It starts at the first
// image the walk has to wait for. The walk still reads
// every image itself when it reaches it, so texts, messages and their order are those of a
// read at that moment, whatever changed in the tree meanwhile.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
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
    // A large image's start is read there and then, which waits for the disk: from the first
    // such image on, so many readers share the images, each taking every kReaders-th in walk
    // order, so that so many are read at once. Until then the first reader alone asks for
    // every image, and on a tree of small images or one held in memory the others never walk.
    static constexpr std::size_t kReaders = 2;

    ReadAheadImageSource() = default;
    ~ReadAheadImageSource() override { WalkEnded(); }
    ReadAheadImageSource(const ReadAheadImageSource&) = delete;
    ReadAheadImageSource& operator=(const ReadAheadImageSource&) = delete;

    // From the first image the walk has to wait for, the readers walk `folder` each on its
    // own, unless the machine has one processor, the process runs under tight limits or
    // the system reads ahead by itself: then nothing is asked for ahead.
    void WalkBegins(const std::string& folder, const WalkOptions& options) override;
    // Stops the readers.
    void WalkEnded() override;
    void ImageReached() override;
    void ImageWaitedFor() override;

private:
    // The engine's test seam (test_seam/scan_testing/) waits on the reader's progress.
    friend struct ReadAheadSeam;

    bool Running() const { return readers_[0].joinable(); }
    void StartReaders();
    void Work(const std::string& folder, bool sort_entries, std::size_t share);
    // Whether the image at `index` in walk order is the reader `share`'s to ask for.
    bool Takes(std::size_t share, std::uint64_t index) const;
    // Waits until the readers share the images; false when there is nothing left to share.
    bool WaitForShares();
    void ShareFrom(std::uint64_t index);
    void Done();
    // Waits until the reader may run further ahead; false when it is to stop.
    bool WaitForRoom();
    bool RoomToResume() const;  // with the mutex held
    void Hinted(std::uint64_t index, std::int64_t bytes);

    // The walk's folder until the readers start, if they may.
    std::optional<std::string> walk_folder_;
    bool sort_entries_ = false;
    std::array<std::thread, kReaders> readers_;
    std::mutex mutex_;  // guards everything below
    std::condition_variable reader_wake_;
    std::condition_variable walk_wake_;
    std::map<std::uint64_t, std::int64_t>
        hints_;  // bytes by the index in walk order of an image the walk has not reached
    std::int64_t hinted_bytes_ = 0;
    std::uint64_t images_hinted_ = 0;
    // By the walk; read without the mutex by readers catching up.
    std::atomic<std::uint64_t> images_reached_ = 0;
    bool stopping_ = false;
    std::size_t readers_done_ = 0;
    std::size_t readers_waiting_ = 0;
    // The index from which the readers share; 0 until then. Set with the mutex held, read
    // without it at every image.
    std::atomic<std::uint64_t> shared_from_ = 0;
    std::condition_variable shares_wake_;
    bool walk_waits_ = false;  // for the test seam
};

}  // namespace velkoran
