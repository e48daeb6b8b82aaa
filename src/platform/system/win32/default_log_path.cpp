/*
 * Gives a fixed log path that does not depend on the current folder.
 */
#include "system_default_log_path.h"

namespace velkoran {

std::string SystemDefaultLogPath() { return "c:\\log.txt"; }

}  // namespace velkoran
