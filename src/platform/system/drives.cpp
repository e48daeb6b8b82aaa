#include "system/drives.h"

namespace velkoran {

std::string DriveOf(const std::string& folder, const std::vector<TDrive>& drives) {
    std::string best = "/";
    for (const TDrive& drive : drives) {
        const std::string& root = drive.root;
        const bool inside = folder == root || root == "/" ||
                            (folder.size() > root.size() && folder.compare(0, root.size(), root) == 0 &&
                             folder[root.size()] == '/');
        if (inside && root.size() > best.size()) best = root;
    }
    return best;
}

}  // namespace velkoran
