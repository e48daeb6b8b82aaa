// The floor under velkoran-scan on Linux: a walk of a tree with the system's own calls and
// nothing of ours around them, so that the time the scanner takes beyond it is ours, and so
// that what an image's reads cost the system can be set beside a search that reads once.
// Per folder opendir and readdir; per ".bin" file, by the mode:
//   one-read    open, fstat, pread of the size, close: a single read of the image
//   two-reads   open, fstat, pread, stat of the path (is it the same file?), pread again
//               from the same opening, close: the calls of an image read twice, the second
//               time through its first opening
// --relative opens and stats each image by its name beside its folder's descriptor, not by
// its whole path. One thread, walk order, no output per image.
// Usage: posix_floor one-read|two-reads [--relative] FOLDER   prints "images=N bytes=N".
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Walk {
    bool twice = false;
    bool relative = false;
    std::vector<char> buffer = std::vector<char>(1 << 16);
    unsigned long long images = 0;
    unsigned long long bytes = 0;

    bool Read(int file, off_t size) {
        if (buffer.size() < static_cast<std::size_t>(size)) buffer.resize(size);
        const ssize_t got = ::pread(file, buffer.data(), size, 0);
        if (got > 0) bytes += got;
        return got == size;
    }

    void Image(int folder, const std::string& path, const char* name) {
        const int file =
            relative ? ::openat(folder, name, O_RDONLY | O_CLOEXEC) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        struct stat first {};
        if (::fstat(file, &first) == 0 && Read(file, first.st_size) && twice) {
            struct stat again {};
            const int found = relative ? ::fstatat(folder, name, &again, 0) : ::stat(path.c_str(), &again);
            if (found == 0 && again.st_ino == first.st_ino) Read(file, again.st_size);
        }
        ++images;
        ::close(file);
    }

    void Folder(const std::string& path) {
        DIR* listing = ::opendir(path.c_str());
        if (listing == nullptr) return;
        std::vector<std::string> folders;
        while (const dirent* entry = ::readdir(listing)) {
            const char* name = entry->d_name;
            if (entry->d_type == DT_DIR) {
                if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) folders.push_back(path + "/" + name);
                continue;
            }
            const std::size_t length = std::strlen(name);
            if (entry->d_type == DT_REG && length >= 4 && std::strcmp(name + length - 4, ".bin") == 0)
                Image(::dirfd(listing), path + "/" + name, name);
        }
        ::closedir(listing);
        for (const std::string& folder : folders) Folder(folder);
    }
};

}  // namespace

int main(int argc, char** argv) {
    Walk walk;
    int next = 1;
    if (argc > next && std::strcmp(argv[next], "one-read") == 0) {
        ++next;
    } else if (argc > next && std::strcmp(argv[next], "two-reads") == 0) {
        walk.twice = true;
        ++next;
    } else {
        next = argc;
    }
    if (argc > next && std::strcmp(argv[next], "--relative") == 0) {
        walk.relative = true;
        ++next;
    }
    if (argc != next + 1) {
        std::fputs("usage: posix_floor one-read|two-reads [--relative] FOLDER\n", stderr);
        return 2;
    }
    walk.Folder(argv[next]);
    std::printf("images=%llu bytes=%llu\n", walk.images, walk.bytes);
    return 0;
}
