/*
 * Works on paths purely as text, so nothing here asks the file system whether a folder exists or
 * where a link leads. CleanPath sets the root aside, resolves the names that Split yields and puts
 * them back one by one with JoinPath.
 */
#include "folder_path.h"

#include "system/path_separator.h"

namespace velkoran {

namespace {

// How long the root an absolute path starts with is: the separator alone, or a drive
// letter, a colon and the separator where drives have letters; 0 for a relative path.
std::size_t RootLength(const std::string& path) {
    if (!path.empty() && path.front() == kPathSeparator) return 1;
    // "C:\a" gives 3, but "C:a" gives 0 and counts as relative.
    if (kPathSeparator == '\\' && path.size() >= 3 && path[1] == ':' && path[2] == kPathSeparator) return 3;
    return 0;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(kPathSeparator, start);
        if (end == std::string::npos) end = text.size();
        // Empty stretches are skipped, so "/a//b/" yields just "a" and "b".
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::string CleanPath(const std::string& path, const std::string& base) {
    const std::string whole = RootLength(path) > 0 ? path : base + kPathSeparator + path;
    const std::size_t root_length = RootLength(whole);
    std::vector<std::string> parts;
    for (const std::string& part : Split(whole.substr(root_length))) {
        if (part == "..") {
            // At the root ".." has nothing to remove: "/../a" becomes "/a".
            if (!parts.empty()) parts.pop_back();
        } else if (part != ".") {
            parts.push_back(part);
        }
    }
    std::string clean = whole.substr(0, root_length);
    for (const std::string& part : parts) clean = JoinPath(clean, part);
    return clean;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return !folder.empty() && folder.back() == kPathSeparator ? folder + name : folder + kPathSeparator + name;
}

std::vector<std::string> PathParts(const std::string& folder, const std::string& root) {
    // Only lengths are compared, so `root` must be a prefix of `folder`; the root itself yields no
    // names.
    return folder.size() > root.size() ? Split(folder.substr(root.size())) : std::vector<std::string>{};
}

}  // namespace velkoran
