// The drives a user can pick a folder from. On POSIX a drive is a mounted file system's
// root: "/" first, then the mounted volumes (removable media and mounts under /media,
// /mnt and /run/media), each with its volume label when it has one. On Windows a drive is
// a drive letter's root ("C:\"), with its volume label, or for a network drive the name
// of what it is connected to.
#pragma once

#include <string>
#include <vector>

namespace velkoran {

struct TDrive {
    std::string root;      // path bytes; ends in the separator only for "/" and "C:\"
    std::string label;     // path-encoding bytes; empty when the volume has none
    bool network = false;  // the label is the name of what a network drive is connected to
};

std::vector<TDrive> Drives();

// The drive whose root is the longest leading part of `folder`; the first drive when none
// is.
std::string DriveOf(const std::string& folder, const std::vector<TDrive>& drives);

}  // namespace velkoran
