#include "controls/form.h"

#include "controls/application.h"
#include "controls/memo.h"
#include "handler_guard.h"
#include "peer_of.h"
#include "tab_chain.h"

namespace velkoran {

TForm::TForm() : TWinControl(nullptr, NewFormPeer()) {
    FormPeer& peer = PeerOf<FormPeer>(*this);
    peer.on_activated = [this] { Activated(); };
    peer.on_close_requested = [this] { RunGuarded([this] { Close(); }); };
}

TForm::~TForm() {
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
    const std::vector<WindowedPeer*> chain = TabChain(*this);
    peer.SetTabChain(chain);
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

    modal_result_ = mrNone;
    in_modal_run_ = true;
    PrepareFocus();
    peer.RunModal();
    in_modal_run_ = false;
    // The form that was active before is active again, without a fresh activation: the
    // record is restored before the window system hands the focus back.
    Application->SetActiveForm(active_before);
    peer.Hide();

    const int result = modal_result_ == mrNone ? mrCancel : modal_result_;
    modal_result_ = mrNone;
    return result;
}

void TForm::Close() {
    if (in_modal_run_)
        SetModalResult(mrCancel);
    else if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

void TForm::SetModalResult(int result) {
    modal_result_ = result;
    if (result != mrNone && in_modal_run_) PeerOf<FormPeer>(*this).EndModal();
}

void TForm::Activated() {
    if (Application->ActiveForm() == this) return;
    Application->SetActiveForm(this);
    RunGuarded(OnActivate, this);
}

}  // namespace velkoran
