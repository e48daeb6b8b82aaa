#include "main_window_seams.h"

#include "controls/application.h"
#include "scan/report_log.h"
#include "system/control_bytes.h"

namespace velkoran {

void MemoSink::BlockReported(const ReportBlock& block) {
    memo_.Lines().Add(std::string(kSeparatorLine));
    memo_.Lines().Add(block.version);
    // The window shows the path's true name, in the file system's encoding: on Windows the
    // path line holds the ANSI code page's bytes, which lose what that code page cannot
    // hold. Control bytes are still escaped, so that no name can forge a line.
    memo_.Lines().Add(PathText{EscapeControlBytes(block.path)});
}

bool LogControls::SwitchOn() { return form_.CheckBox1->Checked(); }

bool LogControls::AppendChosen() { return form_.RadioButton1->Checked(); }

bool LogControls::NewLogChosen() { return form_.RadioButton2->Checked(); }

std::string LogControls::Path() { return velkoran::LogPath; }

void ApplicationPump::ProcessEvents() { Application->ProcessMessages(); }

}  // namespace velkoran
