/*
 * Tests whether a folder can be opened for listing by opening it and closing it at once; a failure
 * is thrown as an input/output code.
 */
#include "system/enter_folder.h"

#include <dirent.h>

#include <cerrno>

#include "system/io_error.h"

namespace velkoran {

void CheckFolderCanBeEntered(const std::string& folder) {
    DIR* entered = ::opendir(folder.c_str());
    if (entered == nullptr) throw InOutFailure(IoCodeFromErrno(errno, IoStep::kOpen, folder));
    ::closedir(entered);
}

}  // namespace velkoran
