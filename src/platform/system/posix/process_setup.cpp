#include "system/process_setup.h"

#include <fcntl.h>
#include <malloc.h>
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

// Image buffers below this size come from the heap and, freed, stay there for the next
// image, so that a walk does not fault every buffer's pages in anew; larger ones are
// mapped and handed back to the system when freed. Fixed, since glibc would otherwise
// move both bounds with the largest buffer freed so far.
constexpr int kHeapBufferBytes = 8 << 20;
constexpr int kHeapKeptBytes = 16 << 20;

}  // namespace

void SetUpProcess() {
    ReserveStandardStreams();
    ::mallopt(M_MMAP_THRESHOLD, kHeapBufferBytes);
    ::mallopt(M_TRIM_THRESHOLD, kHeapKeptBytes);
    ::signal(SIGXFSZ, SIG_IGN);
    ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace velkoran
