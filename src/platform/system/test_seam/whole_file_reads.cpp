/*
 * Sets the globals that whole_file.cpp consults around its reads; nullopt or an empty function
 * turns each off.
 */
#include "system_testing/whole_file_reads.h"

#include "test_hooks.h"

namespace velkoran {

void LimitWholeFileReadsForTesting(std::optional<std::int64_t> bytes) { g_read_limit = bytes; }

void AfterEachWholeFileReadForTesting(std::function<void()> hook) { g_after_read = std::move(hook); }

}  // namespace velkoran
