// The toolkit's message box.
#pragma once

#include <string>

namespace velkoran {

enum class MessageBoxIcon { kNone, kStop };
// A modal box with one OK button that is both default and cancel button, centred on the
// screen, every window of the program disabled while it is open.
void ShowMessageBox(MessageBoxIcon icon, const std::u16string& caption, const std::u16string& text);

}  // namespace velkoran
