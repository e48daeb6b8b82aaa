/*
 * Turns the errno of a failed call into one input/output code through a single switch. The step
 * settles errors that mean one thing on opening and another afterwards, and gives the fallback for
 * the rest. The path matters for ENOENT alone, where a second look at the disk tells code 2 from
 * code 3.
 */
#include <sys/stat.h>

#include <cerrno>

#include "system/io_error.h"

namespace velkoran {

namespace {

// Follows links, so a link to a folder counts as one. "/logs/a.txt" checks "/logs", and "/a.txt"
// checks "/", because cutting at slash 0 would leave an empty name.
bool ParentFolderExists(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return true;  // relative to the working folder
    const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
    struct stat st {};
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int StepFault(IoStep step) {
    switch (step) {
        case IoStep::kOpen: return kIoOpenFailed;
        case IoStep::kRead: return kIoReadFault;
        case IoStep::kWrite: return kIoWriteFault;
    }
    return kIoOpenFailed;
}

}  // namespace

int IoCodeFromErrno(int err, IoStep step, const std::string& path) {
    switch (err) {
        // An empty path gets code 3 here, since the helper finds no slash in it and would answer
        // true.
        case ENOENT: return !path.empty() && ParentFolderExists(path) ? kIoFileNotFound : kIoPathNotFound;
        case ENOTDIR: return kIoPathNotFound;
        case EINVAL:
        case EILSEQ:
            // Opening, these mean a name the file system cannot store.
            return step == IoStep::kOpen ? kIoInvalidName : StepFault(step);
        case ENAMETOOLONG: return kIoNameTooLong;
        case ELOOP: return kIoCannotResolveName;
        case EMFILE:
        case ENFILE: return kIoTooManyOpenFiles;
        case ENOMEM:
        case ENOBUFS: return kIoNotEnoughMemory;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return kIoAccessDenied;
        // EFBIG arrives as an error only while SIGXFSZ is ignored, which SetUpProcess arranges.
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return kIoDiskFull;
        case ETXTBSY:
        case EBUSY: return kIoSharingViolation;
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        // Compiled only where the two values differ, as a repeated case label is an error.
        case EWOULDBLOCK:
#endif
            // Another holder's lock: on the whole file when opening, on a stretch of it after.
            return step == IoStep::kOpen ? kIoSharingViolation : kIoLockViolation;
        case ENXIO:
        case ENODEV:
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
            return kIoDeviceNotReady;
        case EOPNOTSUPP: return kIoNotSupported;
        case EPIPE: return kIoPipeClosing;
        case ENETDOWN:
        case ENETUNREACH:
        case ENETRESET:
        case ECONNABORTED:
        case ECONNRESET:
        case ECONNREFUSED:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ENOTCONN:
        case ETIMEDOUT:
        case ESTALE:
#ifdef EREMOTEIO
        case EREMOTEIO:
#endif
            return kIoNetworkError;
        default: return StepFault(step);
    }
}

}  // namespace velkoran
