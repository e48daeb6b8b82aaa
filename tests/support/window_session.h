// The desktop program started inside the test process as main() starts it, for tests that
// drive it through the control layer's seam alone, and what they compare its results with.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"
#include "support/report_blocks.h"

namespace velkoran::fixtures {

class WindowSession {
public:
    // Starts in `start_folder` (the folder list begins on the current folder) with the
    // home folder at `home` (the default log goes there), and shows the main window.
    WindowSession(const std::string& start_folder, const std::string& home);
    // Destroys the windows and goes back to the folder the test process was in.
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

private:
    std::string previous_folder_;
};

// Where the log goes until the user picks another: the home folder's "log.txt", or the
// system drive's root on Windows.
std::string DefaultLog(const std::string& home);
// The folder list's lines down to `folder`: the drive's root, then each folder's name.
std::vector<std::string> LinesDownTo(const std::string& folder);

// Handles events until `done` holds, for at most five seconds; whether it came to hold.
bool HandleEventsUntil(const std::function<bool()>& done);

// A memo's lines as it shows them, in UTF-8, each followed by "\n"; a label's caption or
// an edit box's text as the bytes the program set.
std::string Shown(const TControl& control);

// The same block as the memo shows it, each line followed by "\n".
std::string MemoBlock(const std::string& version, const std::string& path);

}  // namespace velkoran::fixtures
