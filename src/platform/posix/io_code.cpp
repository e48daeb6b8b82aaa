/*
 * Turns errno values into the program's own input/output codes, looking at the disk only for
 * ENOENT, where the parent folder decides between two codes.
 */
#include <sys/stat.h>

#include <cerrno>

#include "../io_error.h"

namespace velkoran {

namespace {

bool ParentFolderExists(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return true;  // relative to the working folder
    // "/data/x.log" gives "/data"; for "/x.log" the slash is at 0 and the substring would be
    // empty, so the root is named outright.
    const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
    struct stat st {};
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int IoCodeFromErrno(int err, const std::string& path) {
    switch (err) {
        case ENOENT:
            // An empty path has no last element to be missing, so it yields 3, not 2.
            return !path.empty() && ParentFolderExists(path) ? kIoFileNotFound : kIoPathNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL:
            return kIoPathNotFound;
        case EMFILE:
        case ENFILE:
            return kIoTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return kIoAccessDenied;
        case ENOSPC:
        case EDQUOT:
            return kIoDiskFull;
        case ETXTBSY:
        case EBUSY:
            return kIoFileBusy;
        default:
            return err;
    }
}

}  // namespace velkoran
