#include "system/default_log_path.h"

namespace velkoran {

std::string DefaultLogPath() { return "c:\\log.txt"; }

}  // namespace velkoran
