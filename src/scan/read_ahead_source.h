// Reads the images a folder walk is about to reach on a second thread, so that their file
// system calls overlap the walk's own, and asks the system to bring in the bytes of those
// further on, so that a cold walk does not wait on the disk image by image. A reading made
// ahead stands in for a read on arrival only while the file is provably the same;
// otherwise, and for every failure, the walk reads the file itself, so texts, messages and
// their order are as if nothing were read ahead.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "image_source.h"

namespace velkoran {

class ReadAheadImageSource final : public ImageSource {
public:
    // Images up to this size are read whole ahead; larger ones are left to the walk, so
    // the process holds at most one large image at a time.
    static constexpr std::int64_t kMaxReadAheadBytes = std::int64_t{256} << 10;
    // How many images after the one it has reached the walk reads itself when the reader
    // has not got that far ahead of it.
    static constexpr std::uint64_t kImagesLeftToTheWalk = 8;
    // How far the reader may run ahead of the walk.
    static constexpr std::size_t kMaxPreparedImages = 1024;
    static constexpr std::size_t kMaxPreparedTextBytes = std::size_t{1} << 20;
    // How far ahead of the walk the system is asked to bring images in: the page cache's
    // memory, not the process's.
    static constexpr std::size_t kMaxHintedImages = 1024;
    static constexpr std::int64_t kMaxHintedBytes = std::int64_t{256} << 20;

    ReadAheadImageSource() = default;
    ~ReadAheadImageSource() override { WalkEnded(); }
    ReadAheadImageSource(const ReadAheadImageSource&) = delete;
    ReadAheadImageSource& operator=(const ReadAheadImageSource&) = delete;

    // Starts the reader on its own walk of `folder`, unless the machine has one processor
    // or the process runs under tight limits: then every image is read on arrival.
    void WalkBegins(const std::string& folder, const WalkOptions& options) override;
    // Stops the reader and drops what it prepared.
    void WalkEnded() override;
    ImageReading Read(const std::string& path) override;

    // Test seams: waits until the reader has prepared `count` images or finished its walk;
    // how many readings made ahead the walk has used.
    void WaitUntilPreparedForTesting(std::size_t count);
    std::uint64_t ReadingsUsedForTesting() const { return readings_used_; }

private:
    struct Prepared {
        std::string path;
        std::optional<StampedReading> reading;  // nothing: the walk reads the file itself
    };
    struct Hint {
        std::uint64_t index;  // of the image in walk order
        std::int64_t bytes;
    };
    enum class Step { kHint, kRead, kStop };

    void Work(const std::string& folder, bool sort_entries);
    // What the reader does next, once it may run further ahead.
    Step WaitForRoom(bool hinting, bool reading);
    void HintAhead(std::uint64_t index, const std::string& path);
    // Whether the reader should prepare its `index`-th image; it then holds it in hand.
    bool TakeInHand(std::uint64_t index, const std::string& path);
    void Hand(Prepared prepared);
    std::optional<Prepared> Take(const std::string& path);
    bool HasRoomToPrepare() const;
    bool HasRoomToHint() const;

    std::thread reader_;
    std::mutex mutex_;  // guards everything below but the atomics
    std::condition_variable reader_wake_;
    std::condition_variable walk_wake_;
    std::deque<Prepared> prepared_;
    std::size_t prepared_text_bytes_ = 0;
    std::deque<Hint> hints_;  // the walk has not reached them yet
    std::int64_t hinted_bytes_ = 0;
    std::string in_hand_;             // the image the reader is preparing now
    std::uint64_t images_reached_ = 0;  // by the walk
    bool reader_done_ = false;
    bool reader_waits_ = false;
    bool walk_waits_ = false;
    std::atomic<bool> stopping_{false};
    std::atomic<std::uint64_t> readings_used_{0};
};

}  // namespace velkoran
