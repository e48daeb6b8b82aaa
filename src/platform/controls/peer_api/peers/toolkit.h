// What each toolkit half provides besides the peers: creating them, the event loop, the
// modal boxes and dialogs, and how texts turn into the characters it shows. A program
// links exactly one half.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control_peer.h"
#include "controls/file_dialogs.h"
#include "controls/line_codec.h"
#include "controls/memo_document.h"
#include "form_peer.h"
#include "list_peers.h"
#include "memo_peer.h"
#include "simple_peers.h"

namespace velkoran {

// The peers. A new control's peer is shown with its parent.
std::unique_ptr<FormPeer> NewFormPeer();
std::unique_ptr<ButtonPeer> NewButtonPeer(ContainerPeer& parent);
std::unique_ptr<CheckBoxPeer> NewCheckBoxPeer(ContainerPeer& parent);
std::unique_ptr<RadioButtonPeer> NewRadioButtonPeer(ContainerPeer& parent);
std::unique_ptr<LabelPeer> NewLabelPeer(ContainerPeer& parent);
std::unique_ptr<EditPeer> NewEditPeer(ContainerPeer& parent);
std::unique_ptr<GroupBoxPeer> NewGroupBoxPeer(ContainerPeer& parent);
std::unique_ptr<PanelPeer> NewPanelPeer(ContainerPeer& parent);
std::unique_ptr<MemoPeer> NewMemoPeer(ContainerPeer& parent, MemoDocument& document);
std::unique_ptr<FolderListPeer> NewFolderListPeer(ContainerPeer& parent);
std::unique_ptr<DriveSelectorPeer> NewDriveSelectorPeer(ContainerPeer& parent);

// Program texts (Windows-1251) and path bytes to the characters on screen and back.
const LineCodec& ToolkitCodec();

// Sets up the window system, handing it the command line; one already set up (by a test)
// is kept.
void InitializeToolkit(int& argc, char** argv);
// Undoes what InitializeToolkit() set up, once the forms are gone.
void ShutDownToolkit();
// The running program file's full path, as path bytes.
std::string ProgramFilePath();
// Handles events until QuitEventLoop().
void RunEventLoop();
// Ends the loop RunEventLoop() started, and every modal loop (FormPeer::RunModal) running
// inside it, once control returns to them; called only while RunEventLoop() runs.
void QuitEventLoop();
// Handles every pending event, nested ones included, and returns.
void ProcessPendingEvents();

enum class MessageBoxIcon { kNone, kStop };
// A modal box with one OK button that is both default and cancel button, centred on the
// screen, every window of the program disabled while it is open.
void ShowMessageBox(MessageBoxIcon icon, const std::u16string& caption, const std::u16string& text);

struct FileDialogRequest {
    const FormPeer* owner;  // the window the dialog belongs to, or none
    bool save;
    TOpenOptions options;
    // Each entry's text and its patterns, separated by ";".
    std::vector<std::pair<std::u16string, std::u16string>> filters;
    std::u16string default_suffix;  // without "*." ; empty for none
    std::string file_name;          // path bytes: where the dialog opens; empty for none
};
// Runs the system's file dialog modally; the confirmed name as path bytes, or nullopt.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request);

}  // namespace velkoran
