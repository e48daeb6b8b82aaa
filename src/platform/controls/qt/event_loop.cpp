// Qt's event loop, and the pump a long handler runs between steps, such as the folder walk
// before each entry: it handles every pending event, and costs next to nothing when none is
// pending.
//
// A pass of Qt's loop ends in a poll() of its descriptors even when nothing waits, which
// made the pump the walk's largest cost after the file reads. Where GLib runs the loop, as
// it does for Qt on Linux, only the pass's first step is run, which asks each source
// whether it is ready: Qt's sources tell so whether an event was posted, another thread
// woke the loop (the window system's input arrives so), a timer is due or window system
// events are queued. Only socket descriptors need the poll; a full pass every few
// milliseconds covers them.
#include <glib.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>

#include "peers/event_loop.h"

namespace velkoran {

namespace {

// How long a socket's input may wait while a handler pumps.
constexpr qint64 kLongestWithoutFullPassMs = 10;

// The GLib context of Qt's loop on this thread, or none where another loop runs it.
GMainContext* GlibContextOfQtLoop() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher != nullptr && dispatcher->inherits("QEventDispatcherGlib") ? g_main_context_default() : nullptr;
}

// Whether one of the context's sources is ready without asking the system about its
// descriptors: the first step of a loop pass, which the pass itself would begin with.
bool SourceReady(GMainContext* context) {
    if (!g_main_context_acquire(context)) return true;
    gint priority = 0;
    const bool ready = g_main_context_prepare(context, &priority) != FALSE;
    g_main_context_release(context);
    return ready;
}

}  // namespace

void RunEventLoop() { QApplication::exec(); }

// exit() rather than quit(), which would first ask every window to close and give up if
// one refused; it ends the modal loops running inside the program's loop as well.
void QuitEventLoop() { QCoreApplication::exit(0); }

void ProcessPendingEvents() {
    static GMainContext* const context = GlibContextOfQtLoop();
    static QElapsedTimer since_full_pass;
    if (context != nullptr && since_full_pass.isValid() && since_full_pass.elapsed() < kLongestWithoutFullPassMs &&
        !SourceReady(context))
        return;
    since_full_pass.start();
    QCoreApplication::processEvents();
}

}  // namespace velkoran
