#include "image_read_ahead.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "scan/folder_walk.h"

namespace velkoran::cli {

namespace {

enum ImageState : int {
    kQueued,
    kWithWorker,  // being read by the worker
    kRead,        // read whole by the worker; its reading waits for the walk
    kUnread,      // failed or too large in the worker: the walk reads it itself
    kWithWalk,    // reached by the walk
};

enum WorkerSleep : int { kAwake, kAwaitsChange, kAwaitsWalk };

// A worker that waits for the walk to make room is woken after this many images, not
// after each one.
constexpr std::uint64_t kWalkStepsPerWake = 64;

// A small image takes the worker a few microseconds: watching for it that long costs less
// than going to sleep and being woken.
constexpr auto kWatchTime = std::chrono::microseconds(50);

// With one processor the worker could only take turns with the walk. It also holds a
// descriptor of its own and, with its stack and its own memory pool, a good deal of
// address space; where those are scarce it could turn a read that would succeed into a
// failure, so the walk reads alone there.
bool WorkerCanHelp() {
    if (std::thread::hardware_concurrency() < 2) return false;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < 64) return false;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA})
        if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY) return false;
    return true;
}

#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizer = true;
#elif defined(__has_feature)
constexpr bool kThreadSanitizer = __has_feature(thread_sanitizer);
#else
constexpr bool kThreadSanitizer = false;
#endif

// Opening and closing files in a descriptor table of its own spares the worker and the
// walk the table's lock and lets the system skip counting references on every call. Only
// the copies of the standard streams are kept. ThreadSanitizer knows one table per
// process and would take a number open in both tables for one descriptor shared without
// order, so under it the worker keeps the common table.
void TakeOwnDescriptorTable() {
    if (!kThreadSanitizer && ::unshare(CLONE_FILES) == 0) ::close_range(3, ~0U, 0);
}

// Whether `folder` is a folder right below `parent`, both ending in "/".
bool IsSubfolder(const std::string& folder, const std::string& parent) {
    return folder.size() > parent.size() && folder.compare(0, parent.size(), parent) == 0 &&
           folder.find('/', parent.size()) == folder.size() - 1;
}

}  // namespace

struct ImageReadAhead::Image {
    std::string name;
    std::atomic<int> state{kQueued};
    ImageReading reading;  // the worker's, while the state is kRead
};

struct ImageReadAhead::FolderImages {
    FolderImages(const std::string& folder_path, std::size_t count, Budget& readings_budget)
        : folder(folder_path), images(count), budget(readings_budget) {}
    // A folder left before the walk took all its readings gives their room back.
    ~FolderImages() {
        for (const Image& image : images)
            if (image.state == kRead) budget.Remove(image.reading);
    }
    FolderImages(const FolderImages&) = delete;
    FolderImages& operator=(const FolderImages&) = delete;

    bool Holds(std::size_t at, const std::string& path) const {
        const std::string& name = images[at].name;
        return path.size() == folder.size() + name.size() && path.compare(0, folder.size(), folder) == 0 &&
               path.compare(folder.size(), name.size(), name) == 0;
    }
    bool SameImagesAs(const FolderImages& other) const {
        return folder == other.folder &&
               std::equal(images.begin(), images.end(), other.images.begin(), other.images.end(),
                          [](const Image& a, const Image& b) { return a.name == b.name; });
    }

    std::string folder;
    std::vector<Image> images;  // in the order the walk reaches them
    Budget& budget;
    std::atomic<std::size_t> walk_next{0};  // how many of them the walk has reached
    // The worker's own: the stretch it is reading downward, and how far it has looked.
    std::size_t stretch_start = 0;
    std::size_t stretch_end = 0;
    std::size_t covered = 0;
};

void ImageReadAhead::Budget::Add(const ImageReading& reading) {
    ++readings_;
    text_bytes_ += reading.text.size();
}

void ImageReadAhead::Budget::Remove(const ImageReading& reading) {
    --readings_;
    text_bytes_ -= reading.text.size();
}

ImageReadAhead::~ImageReadAhead() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    worker_wake_.notify_one();
    worker_.join();
}

void ImageReadAhead::FolderListed(const std::string& folder, const std::vector<FolderEntry>& entries) {
    if (unavailable_ || (!worker_.joinable() && !Start())) return;
    std::string foreseen = FollowWalk(folder, entries);
    std::shared_ptr<FolderImages> listed = ImagesOf(folder, entries);
    {
        const std::lock_guard lock(mutex_);
        // What the worker listed ahead counts only where it is what the walk listed.
        if (listed && prepared_ && prepared_->SameImagesAs(*listed)) listed = prepared_;
        prepared_ = nullptr;
        if (listed) folders_.push_back(std::move(listed));
        foreseen_ = std::move(foreseen);
        ++changes_;
    }
    if (worker_sleep_ != kAwake) WakeWorker();
}

ImageReading ImageReadAhead::Read(const std::string& path) {
    if (folders_.empty()) return ReadImage(path);
    // Held here, so that the folder outlives its leaving the list below.
    const std::shared_ptr<FolderImages> folder = folders_.back();
    const std::size_t at = folder->walk_next;
    if (!folder->Holds(at, path)) return ReadImage(path);

    folder->walk_next = at + 1;
    ++walk_steps_;
    if (at + 1 == folder->images.size()) {
        {
            const std::lock_guard lock(mutex_);
            folders_.pop_back();
            ++changes_;
        }
        if (worker_sleep_ != kAwake) WakeWorker();
    }
    std::optional<ImageReading> reading = TakeWorkersReading(folder->images[at]);
    if (worker_sleep_ == kAwaitsWalk && walk_steps_ >= wake_worker_at_) WakeWorker();
    return reading ? std::move(*reading) : ReadImage(path);
}

bool ImageReadAhead::Start() {
    if (!WorkerCanHelp()) {
        unavailable_ = true;
        return false;
    }
    try {
        worker_ = std::thread(&ImageReadAhead::Work, this);
    } catch (const std::system_error&) {
        unavailable_ = true;
        return false;
    }
    return true;
}

std::string ImageReadAhead::FollowWalk(const std::string& folder, const std::vector<FolderEntry>& entries) {
    // A depth-first walk lists a folder right below one it is in; the deeper ones it has
    // left, and a new start folder leaves them all.
    while (!levels_.empty() && !IsSubfolder(folder, levels_.back().folder)) levels_.pop_back();
    if (!levels_.empty()) {
        WalkLevel& parent = levels_.back();
        const std::string name = folder.substr(parent.folder.size(), folder.size() - parent.folder.size() - 1);
        const auto from = parent.subfolders.begin() + static_cast<std::ptrdiff_t>(parent.next_subfolder);
        const auto at = std::find(from, parent.subfolders.end(), name);
        if (at != parent.subfolders.end())
            parent.next_subfolder = static_cast<std::size_t>(at - parent.subfolders.begin()) + 1;
    }
    WalkLevel level{folder, {}, 0};
    for (const FolderEntry& entry : entries)
        if (entry.kind == EntryKind::kFolder && entry.name != "." && entry.name != "..")
            level.subfolders.push_back(entry.name);
    levels_.push_back(std::move(level));

    for (auto level_up = levels_.rbegin(); level_up != levels_.rend(); ++level_up)
        if (level_up->next_subfolder < level_up->subfolders.size())
            return level_up->folder + level_up->subfolders[level_up->next_subfolder] + '/';
    return {};
}

std::shared_ptr<ImageReadAhead::FolderImages> ImageReadAhead::ImagesOf(const std::string& folder,
                                                                       const std::vector<FolderEntry>& entries) {
    const auto count = std::count_if(entries.begin(), entries.end(), IsImageEntry);
    if (count == 0) return nullptr;
    auto listed = std::make_shared<FolderImages>(folder, static_cast<std::size_t>(count), budget_);
    auto image = listed->images.begin();
    for (const FolderEntry& entry : entries)
        if (IsImageEntry(entry)) (image++)->name = entry.name;
    return listed;
}

void ImageReadAhead::Work() {
    TakeOwnDescriptorTable();
    std::shared_ptr<FolderImages> folder;
    std::shared_ptr<FolderImages> prepared;
    std::string foreseen;
    std::string listed_ahead;  // the last folder listed here
    std::uint64_t seen_change = 0;
    while (!stopping_) {
        if (changes_ != seen_change) {
            const std::lock_guard lock(mutex_);
            seen_change = changes_;
            folder = folders_.empty() ? nullptr : folders_.back();
            prepared = prepared_;
            foreseen = foreseen_;
            continue;
        }
        const bool room = budget_.Room();
        if (room && folder && ReadNextImage(*folder)) continue;
        if (room && prepared && ReadNextImage(*prepared)) continue;
        if (room && !foreseen.empty() && foreseen != listed_ahead) {
            listed_ahead = foreseen;
            prepared = ListAhead(foreseen);
            continue;
        }
        // Room and the rest of a long folder come as the walk goes on; other work only when
        // the walk lists another folder.
        const bool walk_brings_more = !room || (folder && folder->covered < folder->images.size());
        Sleep(walk_brings_more ? kAwaitsWalk : kAwaitsChange, seen_change);
    }
}

std::shared_ptr<ImageReadAhead::FolderImages> ImageReadAhead::ListAhead(const std::string& folder) {
    FolderListing listing;
    try {
        if (!ListFolder(folder, listing)) return nullptr;
    } catch (const Failure&) {
        return nullptr;  // the walk lists the folder itself and meets the failure there
    }
    if (sort_entries_) SortByName(listing.entries);
    std::shared_ptr<FolderImages> images = ImagesOf(folder, listing.entries);
    const std::lock_guard lock(mutex_);
    if (!images || foreseen_ != folder) return nullptr;
    prepared_ = images;
    return images;
}

void ImageReadAhead::Sleep(int reason, std::uint64_t seen_change) {
    std::unique_lock lock(mutex_);
    wake_worker_at_ = walk_steps_ + kWalkStepsPerWake;
    worker_sleep_ = reason;
    worker_wake_.wait(lock, [&] {
        return stopping_ || changes_ != seen_change || (reason == kAwaitsWalk && walk_steps_ >= wake_worker_at_);
    });
    worker_sleep_ = kAwake;
}

bool ImageReadAhead::ReadNextImage(FolderImages& folder) {
    std::size_t at = 0;
    if (!ClaimNextImage(folder, at)) return false;
    Image& image = folder.images[at];
    std::optional<ImageReading> reading;
    try {
        reading = ReadSmallImage(folder.folder + image.name, kMaxImageBytes);
    } catch (...) {
        // The walk reads the file again and meets the failure itself.
    }
    if (reading) {
        budget_.Add(*reading);
        image.reading = std::move(*reading);
    }
    image.state = reading ? kRead : kUnread;
    if (walk_asleep_) {
        const std::lock_guard lock(mutex_);
        walk_wake_.notify_one();
    }
    return true;
}

// The worker reads each stretch of images downward from its end while the walk goes
// upward from its start, so the two read side by side until they meet, and the walk finds
// the rest ready. A stretch reaches at most kMaxReadings past the walk.
bool ImageReadAhead::ClaimNextImage(FolderImages& folder, std::size_t& at) {
    for (;;) {
        const std::size_t walk = folder.walk_next;
        if (folder.stretch_end > std::max(folder.stretch_start, walk)) {
            at = --folder.stretch_end;
            int state = kQueued;
            if (folder.images[at].state.compare_exchange_strong(state, kWithWorker)) return true;
            folder.stretch_end = 0;  // the walk has come this far
            continue;
        }
        const std::size_t end = std::min(folder.images.size(), walk + kMaxReadings);
        if (end <= folder.covered) return false;
        folder.stretch_start = std::max(folder.covered, walk);
        folder.stretch_end = end;
        folder.covered = end;
    }
}

void ImageReadAhead::WakeWorker() {
    const std::lock_guard lock(mutex_);
    worker_wake_.notify_one();
}

std::optional<ImageReading> ImageReadAhead::TakeWorkersReading(Image& image) {
    int state = kQueued;
    if (image.state.compare_exchange_strong(state, kWithWalk)) return std::nullopt;
    if (state == kWithWorker) state = WaitWhileWorkerReads(image);
    if (state != kRead) return std::nullopt;
    ImageReading reading = std::move(image.reading);
    image.state = kWithWalk;
    budget_.Remove(reading);
    return reading;
}

int ImageReadAhead::WaitWhileWorkerReads(const Image& image) {
    const auto give_up = std::chrono::steady_clock::now() + kWatchTime;
    int state = image.state;
    while (state == kWithWorker && std::chrono::steady_clock::now() < give_up) state = image.state;
    if (state != kWithWorker) return state;

    std::unique_lock lock(mutex_);
    walk_asleep_ = true;
    walk_wake_.wait(lock, [&] { return (state = image.state) != kWithWorker; });
    walk_asleep_ = false;
    return state;
}

}  // namespace velkoran::cli
