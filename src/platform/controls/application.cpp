#include "controls/application.h"

#include "controls/memo.h"
#include "modal_seam.h"
#include "peers/event_loop.h"
#include "peers/message_box.h"
#include "peers/toolkit.h"
#include "peers/toolkit_codec.h"
#include "program_file_seam.h"
#include "system/failure.h"
#include "system/path_separator.h"

namespace velkoran {

namespace {

TApplication the_application;

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// The program file's name without its folder, cut at its first ".", every character
// after the first in lower case.
std::string TitleOfProgramFile(const std::string& path) {
    const LineCodec& codec = ToolkitCodec();
    std::u16string name = codec.Decode(path.substr(path.find_last_of(kPathSeparator) + 1), LineKind::kPath);
    name = name.substr(0, name.find(u'.'));
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = AsciiLower(name[i]);
    return codec.Encode(name, LineKind::kPath);
}

void ShowBox(MessageBoxIcon icon, const std::u16string& caption, const std::u16string& text) {
    if (ModalSeam* seam = ActiveModalSeam())
        seam->BoxShown(icon, caption, text);
    else
        ShowMessageBox(icon, caption, text);
}

}  // namespace

ModalSeam*& ActiveModalSeam() {
    static ModalSeam* seam = nullptr;
    return seam;
}

std::optional<std::string>& ProgramFileSeam() {
    static std::optional<std::string> program_file;
    return program_file;
}

TApplication* const Application = &the_application;

void TApplication::Initialize(int& argc, char** argv) {
    InitializeToolkit(argc, argv);
    const std::optional<std::string>& named = ProgramFileSeam();
    title_ = TitleOfProgramFile(named ? *named : ProgramFilePath());
    terminated_ = false;
    active_form_ = nullptr;
}

void TApplication::Initialize() {
    // No command line: the toolkit half names the program itself.
    static int argc = 0;
    static char* argv[] = {nullptr};
    Initialize(argc, argv);
}

void TApplication::AddForm(TForm* form, std::function<void()> clear_reference) {
    forms_.push_back({form, std::move(clear_reference)});
}

void TApplication::Run() {
    if (MainForm() == nullptr) return;
    running_ = true;
    MainForm()->Show();
    if (!terminated_) RunEventLoop();
    running_ = false;
    DestroyForms();
    // Ended here, before the exit handlers tear down the toolkit's own globals under it.
    ShutDownToolkit();
}

void TApplication::DestroyForms() {
    while (!forms_.empty()) {
        CreatedForm last = std::move(forms_.back());
        forms_.pop_back();
        delete last.form;
        last.clear_reference();
    }
    active_form_ = nullptr;
}

void TApplication::ProcessMessages() {
    if (ModalSeam* seam = ActiveModalSeam()) seam->EventsPumped();
    ProcessPendingEvents();
}

void TApplication::Terminate() {
    terminated_ = true;
    if (handler_depth_ == 0) FinishTermination();
}

void TApplication::HandlerEnded() {
    --handler_depth_;
    FlushPendingMemoLines();
    if (handler_depth_ == 0 && terminated_) FinishTermination();
}

void TApplication::FinishTermination() {
    if (MainForm() != nullptr) MainForm()->Hide();
    // Only the loop that Run() started is ended: ending it with no such loop would end
    // every modal loop the process opens later.
    if (running_) QuitEventLoop();
}

void TApplication::ShowException(const std::exception& failure) {
    FlushPendingMemoLines();
    if (terminated_) return;
    const LineCodec& codec = ToolkitCodec();
    ShowBox(MessageBoxIcon::kStop, codec.Decode(title_, LineKind::kPath),
            codec.Decode(ErrorReportText(failure.what()), LineKind::kPath));
}

void ShowMessage(const std::string& text) {
    FlushPendingMemoLines();
    if (Application->Terminated()) return;
    const LineCodec& codec = ToolkitCodec();
    ShowBox(MessageBoxIcon::kNone, codec.Decode(Application->Title(), LineKind::kPath),
            codec.Decode(text, LineKind::kProgram));
}

}  // namespace velkoran
