// What the programs ask of their process before anything else runs.
#pragma once

namespace velkoran {

// On POSIX:
// - A write past the file-size limit fails like a full disk, and a write to a pipe whose
//   reader went away fails too, instead of either ending the process: the log is then
//   closed with whole blocks and the failure reported.
// - A standard stream the program was started without keeps its number taken by a stream
//   that takes no writes: the next file opened would otherwise get it, and the scanner's
//   results or the toolkit's warnings would be written into the log. Writing to it fails
//   as writing to a closed stream does.
// - Image buffers up to 8 MiB are kept by the allocator for the next image, larger ones
//   handed back to the system when freed.
// On Windows, where neither can happen, a drive without a medium fails the call that met
// it instead of stopping the program with the system's own dialog.
void SetUpProcess();

}  // namespace velkoran
