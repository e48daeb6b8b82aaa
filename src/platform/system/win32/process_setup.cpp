#include "system/process_setup.h"

#include <windows.h>

namespace velkoran {

// A drive without a medium, or a file the system cannot open, fails the call that met it
// instead of stopping the program with a system dialog; the caller reports it.
void SetUpProcess() { ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX); }

}  // namespace velkoran
