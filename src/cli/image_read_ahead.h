// Reads the images a folder walk is about to reach on one worker thread, so that their
// file system calls overlap the walk's own; the walk still meets every failure itself.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/folder_listing.h"
#include "scan/version_text.h"

namespace velkoran::cli {

class ImageReadAhead {
public:
    // Larger images are left to the walk, so that at most one large buffer lives at a time.
    static constexpr std::int64_t kMaxImageBytes = std::int64_t{256} << 10;
    // Readings ready ahead of the walk; the worker pauses at either bound.
    static constexpr std::size_t kMaxReadings = 1024;
    static constexpr std::size_t kMaxReadingTextBytes = std::size_t{1} << 20;

    // `sort_entries`: the walk goes through each folder's entries in byte order of their
    // names.
    explicit ImageReadAhead(bool sort_entries) : sort_entries_(sort_entries) {}
    // Stops the worker and waits for it.
    ~ImageReadAhead();
    ImageReadAhead(const ImageReadAhead&) = delete;
    ImageReadAhead& operator=(const ImageReadAhead&) = delete;

    // Queues the images of a folder the walk has just listed; a depth-first walk reaches
    // them before the rest of the folders above. Starts the worker on first use.
    void FolderListed(const std::string& folder, const std::vector<FolderEntry>& entries);

    // The reading of the image the walk has reached: the worker's when it read the file
    // whole; otherwise the file is read here and now, so that a failure arises exactly as
    // it would without read-ahead.
    ImageReading Read(const std::string& path);

private:
    struct Image;
    struct FolderImages;
    class Budget {
    public:
        bool Room() const { return readings_ < kMaxReadings && text_bytes_ < kMaxReadingTextBytes; }
        void Add(const ImageReading& reading);
        void Remove(const ImageReading& reading);

    private:
        std::atomic<std::size_t> readings_{0};
        std::atomic<std::size_t> text_bytes_{0};
    };
    // A folder on the walk's way down from its start folder, with its subfolders in walk
    // order, so that the folder the walk lists next can be foreseen.
    struct WalkLevel {
        std::string folder;
        std::vector<std::string> subfolders;
        std::size_t next_subfolder = 0;
    };

    bool Start();
    // Follows the walk into `folder` and gives the folder it will list next, if any.
    std::string FollowWalk(const std::string& folder, const std::vector<FolderEntry>& entries);
    std::shared_ptr<FolderImages> ImagesOf(const std::string& folder, const std::vector<FolderEntry>& entries);

    void Work();
    // Lists the folder the walk is expected to list next and offers its images; nothing
    // when it has none or the walk has moved on meanwhile.
    std::shared_ptr<FolderImages> ListAhead(const std::string& folder);
    void Sleep(int reason, std::uint64_t seen_change);
    // Reads an image of `folder` that neither the walk nor the worker has begun; false
    // when there is none within reach.
    bool ReadNextImage(FolderImages& folder);
    bool ClaimNextImage(FolderImages& folder, std::size_t& at);
    void WakeWorker();
    // Nothing when the walk is to read the image itself.
    std::optional<ImageReading> TakeWorkersReading(Image& image);
    // The image's state once the worker has finished with it.
    int WaitWhileWorkerReads(const Image& image);

    const bool sort_entries_;
    std::thread worker_;
    bool unavailable_ = false;  // the worker could not or should not be started
    std::vector<WalkLevel> levels_;  // the walk's alone

    // Readings the walk has not reached yet; outlives every folder below.
    Budget budget_;
    std::mutex mutex_;  // guards the next three and the sleeps
    // The walk's folders with images still to reach, innermost last; the worker reads
    // ahead in the innermost one. Changed only by the walk.
    std::vector<std::shared_ptr<FolderImages>> folders_;
    std::string foreseen_;  // the folder the walk is expected to list next
    // That folder's images as the worker listed them, until the walk lists it.
    std::shared_ptr<FolderImages> prepared_;

    std::condition_variable worker_wake_;
    std::condition_variable walk_wake_;
    std::atomic<std::uint64_t> changes_{0};     // to folders_ and foreseen_
    std::atomic<std::uint64_t> walk_steps_{0};  // images the walk has reached
    std::atomic<std::uint64_t> wake_worker_at_{0};
    std::atomic<int> worker_sleep_{0};  // why the worker sleeps, if it does
    std::atomic<bool> walk_asleep_{false};
    std::atomic<bool> stopping_{false};
};

}  // namespace velkoran::cli
