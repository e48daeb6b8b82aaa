/*
 * Runs a form's showing, modal run, closing and activation on top of its window peer. ShowModal
 * wraps Show in a nested event loop, which SetModalResult ends through the loop pointer kept in
 * the peer. Close chooses its action by in_modal_run_ first, so even the main form only ends its
 * modal run while one is going.
 */
#include "controls/form.h"

#include "dock_on_resize.h"
#include "form_peer.h"
#include "handler_guard.h"
#include "controls/application.h"
#include "controls/memo.h"
#include "qt_text.h"
#include "tab_chain.h"

namespace velkoran {

TForm::TForm() : TWinControl(nullptr, std::make_unique<FormPeer>(*this)) {
    Peer().Widget()->setFocusPolicy(Qt::NoFocus);
    DockOnResize(*this);
}

TForm::~TForm() {
    // The components go first, while the form's own members still exist.
    DestroyComponents();
    if (Application->ActiveForm() == this) Application->SetActiveForm(nullptr);
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    Peer().Widget()->setWindowTitle(ProgramQString(caption));
}

void TForm::SetPosition(int left, int top) { Peer().Widget()->move(left, top); }

int TForm::ClientWidth() const { return Peer().Client()->width(); }

int TForm::ClientHeight() const { return Peer().Client()->height(); }

void TForm::SetClientSize(int width, int height) { FormPeerOf(*this).SetClientSize(width, height); }

void TForm::Show() {
    FormPeer& peer = FormPeerOf(*this);
    peer.FitBeforeFirstShow();
    QWidget* window = peer.Widget();
    QWidget* first = ChainTabOrder(*this);
    // A window that already remembers a focused control keeps it, so showing a form again does not
    // send the user back to the first one.
    if (window->focusWidget() == nullptr && first != nullptr) first->setFocus(Qt::TabFocusReason);
    window->show();
    window->activateWindow();
}

void TForm::Hide() { Peer().Widget()->hide(); }

int TForm::ShowModal() {
    FlushPendingMemoLines();
    if (Application->Terminated()) return mrCancel;
    FormPeer& peer = FormPeerOf(*this);
    QWidget* window = peer.Widget();
    TForm* active_before = Application->ActiveForm();

    // Cleared before Show, because a handler run while showing may already set a result.
    modal_result_ = mrNone;
    in_modal_run_ = true;
    window->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    peer.modal_loop = &loop;
    // A result set during Show found no loop to exit; entering the loop now would leave nothing to
    // end it.
    if (modal_result_ == mrNone) loop.exec(QEventLoop::DialogExec);
    peer.modal_loop = nullptr;
    in_modal_run_ = false;
    // The form that was active before is active again, without a fresh activation: the
    // record is restored before the window system hands the focus back.
    Application->SetActiveForm(active_before);
    window->hide();
    window->setWindowModality(Qt::NonModal);

    // A loop that ended without a result counts as cancelled.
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
    QEventLoop* loop = FormPeerOf(*this).modal_loop;
    // Setting mrNone stores the value but keeps the modal run going.
    if (result != mrNone && loop != nullptr) loop->exit();
}

void TForm::Activated() {
    if (Application->ActiveForm() == this) return;
    // Recorded before the handler runs, so a further activation of this form from inside
    // OnActivate returns early.
    Application->SetActiveForm(this);
    RunGuarded(OnActivate, this);
}

}  // namespace velkoran
