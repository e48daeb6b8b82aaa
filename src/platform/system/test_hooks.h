// What the layer's test seam (test_seam/system_testing/) sets, kept out of the layer's
// interface so that only the tests reach it. Unset, each leaves the system's own answer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "system/drives.h"

namespace velkoran {

// While set, Drives() gives these instead of the system's.
std::optional<std::vector<TDrive>>& DrivesOverride();
// While set, DefaultLogPath() gives this instead.
std::optional<std::string>& DefaultLogPathOverride();
// While set, every whole-file read delivers at most this many bytes.
extern std::optional<std::int64_t> g_read_limit;
// While set, runs after every whole-file read.
extern std::function<void()> g_after_read;

}  // namespace velkoran
