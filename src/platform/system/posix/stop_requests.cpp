#include "system/stop_requests.h"

#include <signal.h>

#include <atomic>
#include <initializer_list>

namespace velkoran {

namespace {

std::atomic<int> g_stop_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void NoteStopRequest(int signal_number) { g_stop_signal.store(signal_number, std::memory_order_relaxed); }

}  // namespace

void CatchStopRequests() {
    struct sigaction action {};
    action.sa_handler = NoteStopRequest;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep a read going; the walk notices at its next entry.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    // A closed terminal or a dropped ssh session (SIGHUP) and Ctrl-\ (SIGQUIT) end a scan
    // as cleanly as Ctrl-C.
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaction(signal_number, &action, nullptr);
}

int StopRequestExitStatus() {
    const int signal_number = g_stop_signal.load(std::memory_order_relaxed);
    return signal_number == 0 ? 0 : 128 + signal_number;
}

}  // namespace velkoran
