#include "controls/form.h"

#include "controls/application.h"
#include "controls/memo.h"
#include "handler_guard.h"
#include "modal_seam.h"
#include "peer_of.h"
#include "peers/form_peer.h"
#include "peers/toolkit_codec.h"
#include "tab_chain.h"

namespace velkoran {

TForm::TForm() : TWinControl(nullptr, NewFormPeer()) {
    FormPeer& peer = PeerOf<FormPeer>(*this);
    peer.on_activated = [this] { Activated(); };
    peer.on_close_requested = [this] { RunGuarded([this] { Close(); }); };
}

TForm::~TForm() {
    // The owned components go first, while the form's peer still exists; the peer itself is
    // destroyed later, by the base class, so its callbacks to this object are cleared here.
    DestroyComponents();
    FormPeer& peer = PeerOf<FormPeer>(*this);
    peer.on_activated = nullptr;
    peer.on_close_requested = nullptr;
    if (Application->ActiveForm() == this) Application->SetActiveForm(nullptr);
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    PeerOf<FormPeer>(*this).SetCaption(ToolkitCodec().Decode(caption, LineKind::kProgram));
}

void TForm::SetPosition(int left, int top) { PeerOf<FormPeer>(*this).SetPosition(left, top); }

int TForm::ClientWidth() const { return PeerOf<FormPeer>(*this).DockArea().width; }

int TForm::ClientHeight() const { return PeerOf<FormPeer>(*this).DockArea().height; }

void TForm::SetClientSize(int width, int height) { PeerOf<FormPeer>(*this).SetClientSize(width, height); }

void TForm::PrepareFocus() {
    FormPeer& peer = PeerOf<FormPeer>(*this);
    std::vector<WindowedPeer*> chain;
    for (const TWinControl* control : TabChain(*this)) chain.push_back(&PeerOf<WindowedPeer>(*control));
    peer.SetTabChain(chain);
    // The chain is rebuilt on each showing, but a focus the window remembers wins over the first
    // control.
    if (!peer.RemembersFocus() && !chain.empty()) chain.front()->SetFocus();
}

void TForm::Show() {
    PrepareFocus();
    PeerOf<FormPeer>(*this).Show();
}

void TForm::Hide() { PeerOf<FormPeer>(*this).Hide(); }

int TForm::ShowModal() {
    FlushPendingMemoLines();
    if (Application->Terminated()) return mrCancel;
    FormPeer& peer = PeerOf<FormPeer>(*this);
    TForm* active_before = Application->ActiveForm();

    // A result left from before must not count for this run, and the flag is set before the window
    // shows so that a handler calling Close() ends the run.
    modal_result_ = mrNone;
    in_modal_run_ = true;
    PrepareFocus();
    if (ModalSeam* seam = ActiveModalSeam()) {
        // A test's answer stands for the user's doings while the window is up; a run it
        // leaves open ends as by the close box.
        peer.Show();
        if (const std::function<void()> answer = seam->ModalShown(*this)) answer();
    } else {
        peer.RunModal();
    }
    in_modal_run_ = false;
    // The form that was active before is active again, without a fresh activation: the
    // record is restored before the window system hands the focus back.
    Application->SetActiveForm(active_before);
    peer.Hide();

    // A run that ended without a result counts as cancelled. The stored value is then reset, so
    // callers need the returned one.
    const int result = modal_result_ == mrNone ? mrCancel : modal_result_;
    modal_result_ = mrNone;
    return result;
}

void TForm::Close() {
    // Tested first, so even a main form shown modally is cancelled rather than ending the program.
    if (in_modal_run_)
        SetModalResult(mrCancel);
    else if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

void TForm::SetModalResult(int result) {
    modal_result_ = result;
    // Outside a modal run the value is only stored, and the next ShowModal() discards it.
    if (result != mrNone && in_modal_run_) PeerOf<FormPeer>(*this).EndModal();
}

void TForm::Activated() {
    // Regaining the focus while already recorded as active raises no OnActivate, which is what
    // ShowModal() relies on.
    if (Application->ActiveForm() == this) return;
    Application->SetActiveForm(this);
    RunGuarded(OnActivate, this);
}

}  // namespace velkoran
