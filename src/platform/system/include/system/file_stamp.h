// What the system tells of a file without reading it.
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

struct HintedFile {
    std::int64_t size = 0;
    bool held = false;       // the system held its bytes already: nothing was asked for
    bool read_here = false;  // its start was read there and then, waiting for the disk
};

// Has the system bring the file's bytes into its cache ahead of a read, unless it holds
// them already: a small file's without waiting for them, the start of a larger one by
// reading it there and then, where that costs the later reads less; nothing when it is no
// regular file that can be opened.
std::optional<HintedFile> HintWholeFileRead(const std::string& path);
// False where the system brings a file's bytes in ahead of its reader by itself and a
// hint could only add a second walk's calls to the walk's own (Windows).
bool HintsHelp();

}  // namespace velkoran
