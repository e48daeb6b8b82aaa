/*
 * Places the log in the folder HOME names, else in the user database's home folder, else in the
 * root; an empty value counts as none.
 */
#include "system_default_log_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace velkoran {

namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    const passwd* user = ::getpwuid(::getuid());
    if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] != '\0') return user->pw_dir;
    return "/";
}

}  // namespace

std::string SystemDefaultLogPath() {
    std::string folder = HomeFolder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // The loop above leaves a lone "/", which would otherwise give "//log.txt"; "/home/a/" gives
    // "/home/a/log.txt".
    return folder == "/" ? "/log.txt" : folder + "/log.txt";
}

}  // namespace velkoran
