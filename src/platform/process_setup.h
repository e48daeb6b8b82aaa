// What the programs ask of their process before anything else runs.
#pragma once

namespace velkoran {

// A write past the file-size limit fails like a full disk instead of ending the process,
// so that the log is closed with whole blocks and the failure is reported.
void SetUpProcess();

}  // namespace velkoran
