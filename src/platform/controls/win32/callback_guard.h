// Exceptions cannot unwind through user32 (i686 mingw's DWARF-2 unwinder stops there), so
// every window procedure and callback runs its work through this guard, which hands any
// failure to the default error report and returns.
#pragma once

#include <windows.h>

#include <exception>
#include <utility>

namespace velkoran {

void ReportCallbackFailure(const std::exception* failure) noexcept;

template <class Work>
LRESULT Guarded(Work&& work, LRESULT on_failure = 0) noexcept {
    try {
        return std::forward<Work>(work)();
    } catch (const std::exception& failure) {
        ReportCallbackFailure(&failure);
    } catch (...) {
        ReportCallbackFailure(nullptr);
    }
    return on_failure;
}

}  // namespace velkoran
