// A form's top-level window: a menu bar when the form has one, and below it the client
// area that holds the form's controls.
#pragma once

#include <QAction>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

#include "native_widget.h"
#include "peers/form_peer.h"

namespace velkoran {

// Hands the window's showing, activation and closing to the form's peer.
class FormWindow : public QWidget {
public:
    explicit FormWindow(FormPeer& peer);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FormPeer& peer_;
};

class QtFormPeer : public ContainerOn<FormPeer> {
public:
    QtFormPeer();

    void SetCaption(const std::u16string& caption) override;
    void SetPosition(int left, int top) override;
    void SetClientSize(int width, int height) override;
    std::unique_ptr<MenuBarPeer> AddMenuBar() override;
    void SetTabChain(const std::vector<WindowedPeer*>& chain) override;
    bool RemembersFocus() const override;
    void Show() override;
    void Hide() override;
    void RunModal() override;
    void EndModal() override;

private:
    // Sizes the window to the designed client area plus the menu bar, whose height is
    // known only once its entries are in; done before the first showing.
    void FitBeforeFirstShow();

    QVBoxLayout* layout_;
    QPointer<QMenuBar> menu_bar_;
    QSize client_size_;
    bool fitted_ = false;
    // The nested loop of a modal run, while one is going.
    QEventLoop* modal_loop_ = nullptr;
    bool end_requested_ = false;
};

class QtMenuBarPeer : public MenuBarPeer {
public:
    explicit QtMenuBarPeer(QMenuBar* bar) : bar_(bar) {}
    ~QtMenuBarPeer() override { delete bar_.data(); }

    std::unique_ptr<MenuItemPeer> AddItem() override;
    QMenuBar* Bar() const { return bar_; }

private:
    QPointer<QMenuBar> bar_;
};

class QtMenuItemPeer : public MenuItemPeer {
public:
    explicit QtMenuItemPeer(QAction* action);
    ~QtMenuItemPeer() override { delete action_.data(); }

    void SetCaption(const std::u16string& caption) override;
    QAction* Action() const { return action_; }

private:
    QPointer<QAction> action_;
};

}  // namespace velkoran
