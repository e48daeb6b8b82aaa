#include "callback_guard.h"

#include "controls/application.h"
#include "system/failure.h"

namespace velkoran {

void ReportCallbackFailure(const std::exception* failure) noexcept {
    try {
        if (failure != nullptr)
            Application->ShowException(*failure);
        else
            Application->ShowException(Failure(FailureKind::kUnknown, "Unknown failure"));
    } catch (...) {
        // A report that cannot be shown must still not unwind into user32.
    }
}

}  // namespace velkoran
