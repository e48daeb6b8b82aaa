/*
 * Runs a form's top-level window and its menu bar on Qt widgets. FormWindow turns window events
 * into the peer's callbacks, and QtFormPeer sizes, shows and hides the window and runs it modally
 * in a nested event loop. The requested client size is kept, because the window is fitted again
 * just before its first showing, when the menu's entries can be measured.
 */
#include "form.h"

#include <QCloseEvent>

#include "accessible_objects.h"
#include "design_font.h"
#include "peers/form_peer.h"

namespace velkoran {

FormWindow::FormWindow(FormPeer& peer) : peer_(peer) {
    InstallAccessibleObjects();
    setFont(DesignFont());
    setAttribute(Qt::WA_QuitOnClose, false);
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && peer_.on_activated)
        peer_.on_activated();
    return handled;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: a modal run ends, the main form ends the program when no handler
    // is running any more, any other form hides.
    event->ignore();
    if (peer_.on_close_requested) peer_.on_close_requested();
}

// The peer is still under construction when FormWindow receives it, so the window's constructor
// may only store the reference.
QtFormPeer::QtFormPeer() : ContainerOn<FormPeer>(new FormWindow(*this), new QWidget, {}), layout_(new QVBoxLayout) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(Client());
    Widget()->setLayout(layout_);
}

void QtFormPeer::SetCaption(const std::u16string& caption) {
    Widget()->setWindowTitle(QString::fromStdU16String(caption));
}

void QtFormPeer::SetPosition(int left, int top) { Widget()->move(left, top); }

void QtFormPeer::SetClientSize(int width, int height) {
    client_size_ = QSize(width, height);
    Client()->resize(client_size_);
    // A client area of 300 by 200 under a menu bar 22 pixels high makes a window of 300 by 222.
    const int menu_height = menu_bar_ == nullptr ? 0 : menu_bar_->sizeHint().height();
    Widget()->resize(width, height + menu_height);
}

void QtFormPeer::FitBeforeFirstShow() {
    if (fitted_) return;
    fitted_ = true;
    // The size is invalid until SetClientSize has been called; the window then keeps the size Qt
    // gives it.
    if (client_size_.isValid()) SetClientSize(client_size_.width(), client_size_.height());
}

std::unique_ptr<MenuBarPeer> QtFormPeer::AddMenuBar() {
    menu_bar_ = new QMenuBar(Widget());
    layout_->setMenuBar(menu_bar_);
    return std::make_unique<QtMenuBarPeer>(menu_bar_);
}

void QtFormPeer::SetTabChain(const std::vector<WindowedPeer*>& chain) {
    // Links neighbours pairwise: A, B, C becomes A to B, then B to C. A chain of one or none
    // changes nothing.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(dynamic_cast<NativeWidget&>(*chain[i - 1]).Widget(),
                             dynamic_cast<NativeWidget&>(*chain[i]).Widget());
}

bool QtFormPeer::RemembersFocus() const { return Widget()->focusWidget() != nullptr; }

void QtFormPeer::Show() {
    FitBeforeFirstShow();
    Widget()->show();
    Widget()->activateWindow();
}

void QtFormPeer::Hide() {
    Widget()->hide();
    Widget()->setWindowModality(Qt::NonModal);
}

void QtFormPeer::RunModal() {
    end_requested_ = false;
    // Set before showing, since Qt applies a change of modality only when a window is next shown.
    // Hide resets it.
    Widget()->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modal_loop_ = &loop;
    // Show can call the activation handler at once, and that may call EndModal before there is a
    // loop to exit. The flag records this, so the loop is not entered.
    if (!end_requested_) loop.exec(QEventLoop::DialogExec);
    modal_loop_ = nullptr;
}

void QtFormPeer::EndModal() {
    end_requested_ = true;
    if (modal_loop_ != nullptr) modal_loop_->exit();
}

std::unique_ptr<MenuItemPeer> QtMenuBarPeer::AddItem() {
    return std::make_unique<QtMenuItemPeer>(bar_->addAction(QString()));
}

QtMenuItemPeer::QtMenuItemPeer(QAction* action) : action_(action) {
    QObject::connect(action, &QAction::triggered, action, [this] {
        if (on_click) on_click();
    });
}

void QtMenuItemPeer::SetCaption(const std::u16string& caption) { action_->setText(QString::fromStdU16String(caption)); }

std::unique_ptr<FormPeer> NewFormPeer() { return std::make_unique<QtFormPeer>(); }

}  // namespace velkoran
