// The form in which the Windows half hands every path to the system's file calls.
#pragma once

#include <string>
#include <string_view>

namespace velkoran {

// `path` (UTF-8, as given or as a listing built it) as the system must be given it so that
// the file it names is the one opened: its full path in the "\\?\" form ("\\?\UNC\" for a
// share). The system's own path rules would drop a name's trailing dots and spaces, so that
// "dotdir.\a.bin" opened "dotdir\a.bin", and stop at 260 characters; in this form every
// name is taken as it is and paths run to 32,767 characters. "." and ".." are resolved
// here, and a path that does not start at a root is taken from the current folder, or for
// "t:" and "t:x" from drive T:'s own current folder. A device name ("NUL", "CON") stays the
// device it names.
std::wstring SystemPathOf(std::string_view path);

}  // namespace velkoran
