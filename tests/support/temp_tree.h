// A scratch folder per test, removed afterwards, with helpers to lay out files and links.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velkoran::fixtures {

class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // Absolute path of the root, without a closing separator.
    const std::string& Root() const { return root_; }
    // `relative` below the root, its "/" written as the system's separator.
    std::string Path(std::string_view relative) const;

    // Writes `bytes` to `relative`, creating the folders on the way.
    std::string File(std::string_view relative, std::string_view bytes = {}) const;
    std::string Folder(std::string_view relative) const;
    std::string Link(std::string_view relative, std::string_view target) const;

private:
    std::string root_;
};

std::string ReadAll(const std::string& path);

// Paths in the tests are the program's own bytes: UTF-8 on Windows, where the library's
// narrow paths would be read in the ANSI code page instead.
std::filesystem::path NativePath(const std::string& path);

}  // namespace velkoran::fixtures
