// What tells, without reading a file, whether its content can have changed: a reading taken
// earlier may stand for a read now only while the file's stamp is the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velkoran {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

// What a read saw of a file: the file's stamp, and when the read began.
struct FileReadStamp {
    FileStamp file;
    std::int64_t read_started_ns = 0;
};

// Whether a read of `path` now would give the bytes that `read` saw: the path still names
// a file of the same stamp, and that file had not changed shortly before the read began.
// File times come from a coarse clock, so a write in the same tick as a read could leave
// the stamp as it was; such a read is never trusted.
bool UnchangedSinceRead(const std::string& path, const FileReadStamp& read);

// Asks the system to bring the file's bytes in ahead of a read when it holds at least
// `min_bytes` (smaller ones cost more to ask for than to read); its size, or nothing when
// it is no regular file that can be looked at.
std::optional<std::int64_t> HintWholeFileRead(const std::string& path, std::int64_t min_bytes);

}  // namespace velkoran
