/*
 * Passes the bytes straight to stderr and ignores the write's outcome.
 */
#include "stderr_writer.h"

#include "system/standard_streams.h"

namespace velkoran::cli {

void WriteStderr(std::string_view bytes) { WriteStandardStream(StandardStream::kError, bytes); }

}  // namespace velkoran::cli
