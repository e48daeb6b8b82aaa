// Walking a folder tree depth first and reporting every ".bin" file in it.
#pragma once

#include <string>

#include "scan_host.h"

namespace velkoran {

// The text from the last "." of `path` to its end, or empty when a "/" follows that dot.
std::string ExtensionOf(const std::string& path);

// Whether the walk reads a folder's entry as an image. A name holds no "/", so the
// extension of the entry's full path is that of its name.
bool IsImageEntry(const FolderEntry& entry);

// Reads one image and reports its block; failures pass to the caller unless the host
// passes over them.
void ScanImage(ScanHost& host, const std::string& path);

void ScanFolder(ScanHost& host, const std::string& folder);

}  // namespace velkoran
