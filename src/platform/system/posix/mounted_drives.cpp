// The drives on POSIX: the root file system, then the mounted volumes a user would pick a
// folder from, read from the process's mount table.
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "system/drives.h"
#include "test_hooks.h"

namespace velkoran {

namespace {

// The mount table writes awkward bytes as "\040" (octal), udev's label names as "\x20"
// (hex).
std::string Unescape(const std::string& text, const std::string& prefix, std::size_t digits, int base) {
    // One pass from left to right, so decoded bytes are never decoded again: "\134040" gives the
    // text "\040", not a space. A sequence cut short or with a wrong digit is copied as it stands.
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i + prefix.size();
        if (text.compare(i, prefix.size(), prefix) == 0 && start + digits <= text.size()) {
            const std::string number = text.substr(start, digits);
            const bool all_digits = std::all_of(number.begin(), number.end(), [base](char c) {
                return base == 8 ? c >= '0' && c <= '7' : std::isxdigit(static_cast<unsigned char>(c)) != 0;
            });
            if (all_digits) {
                out += static_cast<char>(std::strtol(number.c_str(), nullptr, base));
                i = start + digits;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string UnescapeMountField(const std::string& text) { return Unescape(text, "\\", 3, 8); }
std::string UnescapeLabel(const std::string& text) { return Unescape(text, "\\x", 2, 16); }

// Empty when the path cannot be resolved, which callers take as no known device.
std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) == nullptr ? std::string() : std::string(resolved);
}

// Volume labels by the device they belong to.
std::map<std::string, std::string> LabelsByDevice() {
    // The label folder holds links named by label, so resolving each gives the device path that
    // serves as key. Without that folder the error code is set, the loop does not run and the map
    // stays empty.
    std::map<std::string, std::string> labels;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/disk/by-label", error)) {
        const std::string device = RealPath(entry.path().string());
        if (!device.empty()) labels[device] = UnescapeLabel(entry.path().filename().string());
    }
    return labels;
}

// A file that is missing or empty counts as no.
bool FirstLineIsOne(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) && line == "1";
}

// A partition has no "removable" of its own; its disk, one folder up, has.
bool IsRemovable(const std::string& device) {
    if (device.rfind("/dev/", 0) != 0) return false;
    const std::string name = std::filesystem::path(device).filename().string();
    // This entry is itself a link into the device tree. For "sdb1" it leads to the partition's
    // folder inside that of "sdb", so the ".." below, followed by the system, reaches the disk.
    // Shortening the path as text would break that.
    const std::string block = "/sys/class/block/" + name;
    std::error_code error;
    if (std::filesystem::exists(block + "/removable", error)) return FirstLineIsOne(block + "/removable");
    return FirstLineIsOne(block + "/../removable");
}

// The added slash keeps "/mnt2" from passing as a folder under "/mnt".
bool UnderMediaFolder(const std::string& root) {
    for (const std::string folder : {"/media", "/mnt", "/run/media"})
        if (root == folder || root.rfind(folder + "/", 0) == 0) return true;
    return false;
}

}  // namespace

std::vector<TDrive> Drives() {
    // An override is returned as it is, neither sorted nor given a root entry.
    if (DrivesOverride()) return *DrivesOverride();
    const std::map<std::string, std::string> labels = LabelsByDevice();
    // Made before the table is read, so the result has a root even if the table cannot be opened.
    TDrive root{"/", {}};
    std::vector<TDrive> volumes;
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device;
        std::string mount_point;
        if (!(fields >> device >> mount_point)) continue;
        // Decoded only after the split: a space inside a name is still "\040" while the fields are
        // cut at blanks.
        mount_point = UnescapeMountField(mount_point);
        // Resolved as the label keys are, so a device mounted through a link still finds its
        // label.
        const std::string real_device = RealPath(UnescapeMountField(device));
        const auto label = labels.find(real_device);
        const std::string volume_label = label == labels.end() ? std::string() : label->second;
        if (mount_point == "/") {
            root.label = volume_label;
        } else if (UnderMediaFolder(mount_point) || IsRemovable(real_device)) {
            // A mount point may be listed several times when one volume covers another; the first
            // line kept gives the label.
            const bool known =
                std::any_of(volumes.begin(), volumes.end(), [&](const TDrive& d) { return d.root == mount_point; });
            if (!known) volumes.push_back({mount_point, volume_label});
        }
    }
    // Sorted before the root goes in front, so the root stays first and the volumes follow in byte
    // order of their paths.
    std::sort(volumes.begin(), volumes.end(), [](const TDrive& a, const TDrive& b) { return a.root < b.root; });
    volumes.insert(volumes.begin(), root);
    return volumes;
}

}  // namespace velkoran
