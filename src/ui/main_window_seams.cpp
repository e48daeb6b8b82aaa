#include "main_window_seams.h"

#include "controls/application.h"
#include "scan/report_log.h"

namespace velkoran {

void MemoSink::BlockReported(const ReportBlock& block) {
    memo_.Lines().Add(std::string(kSeparatorLine));
    memo_.Lines().Add(block.version);
    // A path's bytes are shown in the file system's encoding, not as Windows-1251.
    memo_.Lines().Add(PathText{block.path_line});
}

bool LogControls::SwitchOn() { return form_.CheckBox1->Checked(); }

bool LogControls::AppendChosen() { return form_.RadioButton1->Checked(); }

bool LogControls::NewLogChosen() { return form_.RadioButton2->Checked(); }

std::string LogControls::Path() { return velkoran::LogPath; }

void ApplicationPump::ProcessEvents() { Application->ProcessMessages(); }

}  // namespace velkoran
