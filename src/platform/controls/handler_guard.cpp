#include "handler_guard.h"

#include "controls/application.h"
#include "system/failure.h"

namespace velkoran {

namespace {

void Report(const std::exception& failure) noexcept {
    try {
        Application->ShowException(failure);
    } catch (...) {
        // A report that cannot be shown (no memory left for the box) must still not
        // unwind through the event loop.
    }
}

}  // namespace

void RunGuarded(const std::function<void()>& action) {
    Application->HandlerStarted();
    try {
        action();
    } catch (const std::exception& failure) {
        Report(failure);
    } catch (...) {
        Report(Failure(FailureKind::kUnknown, "Unknown failure"));
    }
    Application->HandlerEnded();
}

void RunGuarded(const TNotifyEvent& handler, TObject* sender) {
    // A copy, so that a handler that rebinds its own event does not destroy itself.
    if (handler) RunGuarded([handler = handler, sender] { handler(sender); });
}

}  // namespace velkoran
