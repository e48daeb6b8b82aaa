// What each system half supplies to the log's text file: the buffering and the rule that
// the file keeps whole blocks only are shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velkoran {

struct HeldFile {
    std::intptr_t handle;
    std::int64_t size;  // where appending starts: 0 for a device or a file made empty
};

// Opens `path` for appending (it must exist), or with `create_empty` creates it or cuts it
// to nothing once it is held. While open it admits no other writer: one that is held
// already is code 32 and stays as it was. Raises the input/output failure.
HeldFile HoldFileForWriting(const std::string& path, bool create_empty);
// Writes some of `size` bytes: how many, or 0 with `code` the input/output code.
std::size_t WriteSome(std::intptr_t handle, const char* data, std::size_t size, const std::string& path, int& code);
// Cuts the file back to `size` bytes; false when it cannot be (a device).
bool CutFileTo(std::intptr_t handle, std::int64_t size);
// 0, or the input/output code of a close that failed.
int CloseHeldFile(std::intptr_t handle, const std::string& path);

}  // namespace velkoran
