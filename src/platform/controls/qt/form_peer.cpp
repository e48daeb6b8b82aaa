/*
 * Gives a TForm its top-level window, with a menu bar above a client area, and passes activation
 * and close requests straight to the form. The client size is remembered so that
 * FitBeforeFirstShow can apply it again once the menu bar has its final height.
 */
#include "form_peer.h"

#include <QCloseEvent>

#include "design_font.h"
#include "controls/form.h"

namespace velkoran {

FormWindow::FormWindow(TForm& form) : form_(form) {
    setFont(DesignFont());
    setAttribute(Qt::WA_QuitOnClose, false);
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The base class has handled the event by now, so the form hears of it afterwards.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) form_.Activated();
    return handled;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: a modal run ends, the main form ends the program when no handler
    // is running any more, any other form hides.
    event->ignore();
    form_.Close();
}

FormPeer::FormPeer(TForm& form) : ControlPeer(new FormWindow(form)), client_(new QWidget), layout_(new QVBoxLayout) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(client_);
    Widget()->setLayout(layout_);
}

void FormPeer::SetMenuBar(QMenuBar* menu_bar) {
    menu_bar_ = menu_bar;
    layout_->setMenuBar(menu_bar);
}

void FormPeer::SetClientSize(int width, int height) {
    client_size_ = QSize(width, height);
    client_->resize(client_size_);
    const int menu_height = menu_bar_ == nullptr ? 0 : menu_bar_->sizeHint().height();
    Widget()->resize(width, height + menu_height);
}

void FormPeer::FitBeforeFirstShow() {
    if (fitted_) return;
    // Set first, so the fitting happens once even when no client size was given.
    fitted_ = true;
    if (client_size_.isValid()) SetClientSize(client_size_.width(), client_size_.height());
}

// The cast is unchecked: the form's peer must be a FormPeer.
FormPeer& FormPeerOf(const TForm& form) { return static_cast<FormPeer&>(form.Peer()); }

}  // namespace velkoran
