#include "system/process_setup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace velkoran {

namespace {

void ReserveStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Opened for reading only: the lowest free number is this one, and a write to it
        // fails with "Bad file descriptor", as before.
        const int held = ::open("/dev/null", O_RDONLY);
        if (held != fd && held >= 0) ::close(held);
    }
}

}  // namespace

void SetUpProcess() {
    ReserveStandardStreams();
    ::signal(SIGXFSZ, SIG_IGN);
    ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace velkoran
