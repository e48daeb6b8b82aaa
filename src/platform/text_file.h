// The log's file handle: a buffered text file that writes lines as their bytes followed by
// CR LF and reports every failure as an input/output code. While it is open it admits no
// other writer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
    // Writes out the buffer and closes. A handle that is not open raises code 103.
    void Close();
    // Closes without raising; buffered bytes are written where the file takes them.
    void CloseQuietly() noexcept;

    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }

private:
    void Open(bool create_empty);
    void Put(std::string_view bytes);
    void Flush();
    void Drop() noexcept;

    std::string path_;
    int fd_ = -1;
    char buffer_[kBufferSize] = {};
    std::size_t used_ = 0;
};

bool FileExists(const std::string& path);

}  // namespace velkoran
