// Test seam: the control layer driven as a user drives it, through the events its peers
// raise, with no real input, so that the same window tests run on every toolkit half; and
// the layer's modal windows and boxes answered in advance. Tests only: the windows never
// reach this include root.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/directory_list_box.h"
#include "controls/drive_combo_box.h"
#include "controls/edit.h"
#include "controls/form.h"
#include "controls/main_menu.h"
#include "controls/radio_button.h"

namespace velkoran::seam {

// Whether the user can reach the control: it and every container it is in are enabled and
// shown.
bool Reachable(const TControl& control);

// Each of these does nothing on a control the user cannot reach, as a click there would.
void Click(TButton& button);
void Click(TCheckBox& box);
void Click(TRadioButton& button);
void Choose(TMenuItem& item);
// The user replaces the box's text; UTF-8.
void Type(TEdit& edit, const std::string& text);
// A double click on the line, or Enter on it.
void OpenLine(TDirectoryListBox& list, int line);
void PickItem(TDriveComboBox& selector, int index);
// The close box of the window's title bar.
void AskToClose(TForm& form);

// What the user sees, in UTF-8: the folder list's lines and the drive selector's items.
std::vector<std::string> LineTexts(const TDirectoryListBox& list);
std::vector<std::string> ItemTexts(const TDriveComboBox& selector);
// The index of the line standing for `folder`, or -1.
int LineOf(const TDirectoryListBox& list, const std::string& folder);

// The controls Tab stops at, in order: the layer's tab chain with each radio group entered
// at its checked button only (its first when none is).
std::vector<const TWinControl*> TabStops(const TForm& form);
// The control of `form` that has the keyboard focus, or nullptr.
const TWinControl* FocusedControl(const TForm& form);

// Takes down the window system that Application->Initialize() set up, once the forms are
// gone, as Application->Run() does at its end.
void ShutDownWindowSystem();

// UTF-16 as UTF-8.
std::string Utf8(const std::u16string& text);

}  // namespace velkoran::seam
