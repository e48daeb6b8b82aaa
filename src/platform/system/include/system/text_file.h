// The log's file handle: a buffered text file that writes lines as their bytes followed by
// CR LF and reports every failure as an input/output code. While it is open it admits no
// other writer, and a file that fails to take its bytes keeps whole blocks only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velkoran {

class TextFile {
public:
    static constexpr std::size_t kBufferSize = 128;

    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Binds the handle to `path` and leaves it closed, dropping an open file and its
    // buffered bytes without writing them.
    void Assign(const std::string& path);
    // Opens the bound file for appending; it must exist. A file that another handle holds
    // open, in this process or another, is code 32 and stays as it was.
    void Append();
    // Creates the bound file anew and empty, with the same rule for a held file.
    void Rewrite();
    void WriteLine(std::string_view line);
    // The lines written so far end a block. When the file later refuses bytes, it is cut
    // back to the last such end that reached it and the bytes not yet written are dropped,
    // so it never ends inside a block. Opening marks the file's size at that moment.
    void MarkBlockEnd();
    // Writes out the buffer and closes. A handle that is not open raises code 103.
    void Close();
    // Closes without raising; buffered bytes are written where the file takes them.
    void CloseQuietly() noexcept;

    bool IsOpen() const { return handle_ != kNoHandle; }
    const std::string& Path() const { return path_; }

private:
    void Open(bool create_empty);
    void Put(std::string_view bytes);
    void Flush();
    // The file holds `size` bytes now, so the block ends up to there are whole in it.
    void SetFileSize(std::int64_t size);
    void Drop() noexcept;

    // A descriptor on POSIX, a handle on Windows.
    static constexpr std::intptr_t kNoHandle = -1;

    std::string path_;
    std::intptr_t handle_ = kNoHandle;
    char buffer_[kBufferSize] = {};
    std::size_t used_ = 0;
    std::int64_t reached_ = 0;                // the file's size: at opening, and what was written since
    std::int64_t whole_ = 0;                  // the last block end that reached the file
    std::vector<std::int64_t> pending_ends_;  // block ends still in the buffer, ascending
};

bool FileExists(const std::string& path);

}  // namespace velkoran
