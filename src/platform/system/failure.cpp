#include "system/failure.h"

#include "system/control_bytes.h"
#include "system/outgoing_text.h"
#include "system/system_text.h"

namespace velkoran {

std::string ErrorReportText(const std::string& message) {
    // Space, "!" (33) and "." (46) pass as endings, but "?" is 63 and gets a full stop. Without
    // the cast, a signed char from 0x80 up would count as low.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= 46) return message;
    return message + ".";
}

Failure FileOpenFailure(const std::string& path, int err) {
    std::string reason = SystemErrorText(err);
    while (!reason.empty()) {
        const auto last = static_cast<unsigned char>(reason.back());
        if (last != ' ' && last != '.' && last >= 0x20 && last != 0x7F) break;
        reason.pop_back();
    }
    return Failure(FailureKind::kFileOpen,
                   "Cannot open file \"" + EscapeControlBytes(PathTextOut(path)) + "\". " + reason);
}

Failure StreamReadFailure() { return Failure(FailureKind::kRead, "Stream read error"); }

Failure OutOfMemoryFailure() {
    return Failure(FailureKind::kOutOfMemory, "Out of memory while expanding memory stream");
}

}  // namespace velkoran
