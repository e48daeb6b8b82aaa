// Walking a folder tree depth first and reporting every ".bin" file in it.
#pragma once

#include <string>

#include "scan/scan_seams.h"

namespace velkoran {

// Reads one image and reports its block; a failure passes to the caller unless the walk
// options pass over the image.
void ScanImage(const ScanContext& scan, const std::string& path);

void ScanFolder(const ScanContext& scan, const std::string& folder);

}  // namespace velkoran
