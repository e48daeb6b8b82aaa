/*
 * Asks the system for the current folder, enlarging the buffer until the path fits.
 */
#include "system/current_folder.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace velkoran {

std::string CurrentFolder() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // Only ERANGE means a short buffer, cured by doubling: 4096, then 8192.
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

}  // namespace velkoran
