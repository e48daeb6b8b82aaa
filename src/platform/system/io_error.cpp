/*
 * Turns input/output codes into messages and failures. Both failures word a code alike and differ
 * only in kind, which is what callers must test.
 */
#include "system/io_error.h"

namespace velkoran {

std::string IoMessage(int code) {
    switch (code) {
        case kIoFileNotFound: return "File not found";
        case kIoPathNotFound: return "Invalid filename";
        case kIoTooManyOpenFiles: return "Too many open files";
        case kIoAccessDenied: return "File access denied";
        case kIoReadBeyondEnd: return "Read beyond end of file";
        case kIoDiskFull: return "Disk full";
        case kIoInvalidNumericInput: return "Invalid numeric input";
        // Codes that have a name but no wording above land here too: kIoWriteFault gives "I/O
        // error 29".
        default: return "I/O error " + std::to_string(code);
    }
}

Failure InOutFailure(int code) { return Failure(FailureKind::kInOut, IoMessage(code)); }

Failure FolderListingFailure(int code) { return Failure(FailureKind::kFolderListing, IoMessage(code)); }

}  // namespace velkoran
