// Input/output failures of the log file and the drive selector, by numeric code.
#pragma once

#include <string>

#include "failure.h"

namespace velkoran {

enum IoCode : int {
    kIoFileNotFound = 2,
    kIoPathNotFound = 3,
    kIoTooManyOpenFiles = 4,
    kIoAccessDenied = 5,
    kIoFileBusy = 32,
    kIoReadBeyondEnd = 100,
    kIoDiskFull = 101,
    kIoFileNotOpen = 103,
    kIoFileNotOpenForOutput = 105,
    kIoInvalidNumericInput = 106,
};

std::string IoMessage(int code);
Failure InOutFailure(int code);

// The code for a failed system call on `path`. A missing entry is code 2 when only the
// last element is missing and code 3 when a folder on the way to it is missing.
int IoCodeFromErrno(int err, const std::string& path);

}  // namespace velkoran
