/*
 * Answers the scan engine straight from the form's controls and the program-wide log variables,
 * with no copy kept, so a control changed in mid-run shows in the next answer.
 */
#include "main_window_scan_host.h"

#include "platform/controls/application.h"

namespace velkoran {

void MainWindowScanHost::AddOutputLine(const std::string& line) { form_.Memo1->Lines().Add(line); }

void MainWindowScanHost::AddOutputPathLine(const std::string& line) { form_.Memo1->Lines().Add(PathText{line}); }

bool MainWindowScanHost::LogSwitchOn() { return form_.CheckBox1->Checked(); }

bool MainWindowScanHost::AppendChosen() { return form_.RadioButton1->Checked(); }

bool MainWindowScanHost::NewLogChosen() { return form_.RadioButton2->Checked(); }

// The qualifier is needed: the plain name would find this member function, not the variable.
std::string MainWindowScanHost::LogPath() { return velkoran::LogPath; }

TextFile& MainWindowScanHost::LogFile() { return velkoran::LogFile; }

void MainWindowScanHost::ProcessEvents() { Application->ProcessMessages(); }

}  // namespace velkoran
