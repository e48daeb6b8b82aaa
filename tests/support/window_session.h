// The desktop program started inside the test process as main() starts it, for the window
// tests of every suite, and what they compare its results with.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"
#include "controls_testing/modal_answers.h"
#include "support/report_blocks.h"

namespace velkoran::fixtures {

class WindowSession {
public:
    // Starts in `start_folder` (the folder list begins on the current folder) with the
    // home folder at `home` (the default log goes there), and shows the main window; its
    // title is the real program's.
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

// Runs `action` once, from the first event pump of a run that finds at least `lines` lines
// in the memo: during a folder walk, just before the entry after the one that added them.
void WhenMemoHas(seam::ModalAnswers& answers, int lines, std::function<void()> action);

// A memo's lines as it shows them, in UTF-8, each followed by "\n"; a label's caption or
// an edit box's text as the bytes the program set.
std::string Shown(const TControl& control);

// The same block as the memo shows it, each line followed by "\n".
std::string MemoBlock(const std::string& version, const std::string& path);

}  // namespace velkoran::fixtures
