// A memo has no caption to be announced by, and its control name is no word for a user:
// screen readers on every toolkit announce it by what it holds, the scan's report.
#pragma once

namespace velkoran {

inline constexpr char16_t kMemoSpokenName[] = u"Report";

}  // namespace velkoran
