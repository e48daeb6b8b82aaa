// A form's top-level window: a menu bar when the form has one, and below it the client
// area that holds the form's controls.
#pragma once

#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

#include "control_peer.h"

namespace velkoran {

class TForm;

// Hands the window's showing, activation and closing to its form.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& form_;
};

class FormPeer : public ControlPeer {
public:
    explicit FormPeer(TForm& form);

    QWidget* Client() const override { return client_; }
    void SetMenuBar(QMenuBar* menu_bar);
    void SetClientSize(int width, int height);
    // Sizes the window to the designed client area plus the menu bar, whose height is
    // known only once its entries are in; done before the first showing.
    void FitBeforeFirstShow();

    // The nested loop of a modal run, while one is going.
    QEventLoop* modal_loop = nullptr;

private:
    QPointer<QWidget> client_;
    QVBoxLayout* layout_;
    QPointer<QMenuBar> menu_bar_;
    QSize client_size_;
    bool fitted_ = false;
};

FormPeer& FormPeerOf(const TForm& form);

}  // namespace velkoran
