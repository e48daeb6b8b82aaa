/*
 * Ignores SIGXFSZ process-wide, so an oversized write returns EFBIG.
 */
#include "../process_setup.h"

#include <signal.h>

namespace velkoran {

void SetUpProcess() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace velkoran
