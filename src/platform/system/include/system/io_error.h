// Input/output failures of the log file and the drive selector, by numeric code. The
// runtime's own codes are 100 to 106; every other code is the one Windows gives for the same
// condition, so that a message reads the same wherever the program runs.
#pragma once

#include <string>

#include "failure.h"

namespace velkoran {

enum IoCode : int {
    kIoFileNotFound = 2,
    kIoPathNotFound = 3,
    kIoTooManyOpenFiles = 4,
    kIoAccessDenied = 5,
    kIoNotEnoughMemory = 8,
    kIoDeviceNotReady = 21,
    kIoWriteFault = 29,
    kIoReadFault = 30,
    kIoSharingViolation = 32,
    kIoLockViolation = 33,
    kIoNotSupported = 50,
    kIoNetworkError = 59,
    kIoReadBeyondEnd = 100,
    kIoDiskFull = 101,
    kIoFileNotOpen = 103,
    kIoFileNotOpenForOutput = 105,
    kIoInvalidNumericInput = 106,
    kIoOpenFailed = 110,
    kIoInvalidName = 123,
    kIoNameTooLong = 206,
    kIoPipeClosing = 232,
    kIoCannotResolveName = 1921,
};

std::string IoMessage(int code);
Failure InOutFailure(int code);
// The input/output failure of one folder's listing that leaves every other folder listable.
Failure FolderListingFailure(int code);

// What the failed system call was doing; closing counts as writing, since what fails there
// is a write the system had deferred.
enum class IoStep { kOpen, kRead, kWrite };

#ifndef _WIN32
// On Windows the system's error codes are the input/output codes as they are.
// The code for a failed system call on `path`. A missing entry is code 2 when only the
// last element is missing and code 3 when a folder on the way to it is missing. An error
// with no counterpart gets the step's general fault.
int IoCodeFromErrno(int err, IoStep step, const std::string& path);
#endif

}  // namespace velkoran
