// Whether a folder can be made the current one of a folder list: the list shows a folder
// only once it is known that the user may enter it.
#pragma once

#include <string>

namespace velkoran {

// Raises the input/output failure with the system's code when `folder` cannot be entered.
void CheckFolderCanBeEntered(const std::string& folder);

}  // namespace velkoran
