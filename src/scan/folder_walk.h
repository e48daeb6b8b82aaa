// Walking a folder tree depth first and reporting every ".bin" file in it.
#pragma once

#include <string>
#include <vector>

#include "scan_host.h"

namespace velkoran {

// The text from the last "." of `path` to its end, or empty when a "/" follows that dot.
std::string ExtensionOf(const std::string& path);

// Whether the walk reads a folder's entry as an image. A name holds no "/", so the
// extension of the entry's full path is that of its name.
bool IsImageEntry(const FolderEntry& entry);

// The order of a folder's entries when the host asks for them sorted: byte order of names.
void SortByName(std::vector<FolderEntry>& entries);

// Reads one image and reports its block; failures pass to the caller unless the host
// passes over them.
void ScanImage(ScanHost& host, const std::string& path);

void ScanFolder(ScanHost& host, const std::string& folder);

}  // namespace velkoran
