#include "system/drives.h"

#include "system/path_separator.h"
#include "test_hooks.h"

namespace velkoran {

namespace {

// A root that ends in the separator ("/", "C:\") holds every path that starts with it;
// any other holds only paths that go on with a separator after it.
bool Holds(const std::string& root, const std::string& folder) {
    if (folder.compare(0, root.size(), root) != 0) return false;
    return folder.size() == root.size() || root.back() == kPathSeparator || folder[root.size()] == kPathSeparator;
}

}  // namespace

std::optional<std::vector<TDrive>>& DrivesOverride() {
    static std::optional<std::vector<TDrive>> drives;
    return drives;
}

std::string DriveOf(const std::string& folder, const std::vector<TDrive>& drives) {
    std::string best;
    for (const TDrive& drive : drives)
        if (!drive.root.empty() && Holds(drive.root, folder) && drive.root.size() > best.size()) best = drive.root;
    if (best.empty() && !drives.empty()) return drives.front().root;
    return best.empty() ? std::string(1, kPathSeparator) : best;
}

}  // namespace velkoran
