// A top-level window. Created hidden; shown normally or modally. Its controls are placed
// in its client area, below the menu bar when it has one.
#pragma once

#include <string>

#include "win_control.h"

namespace velkoran {

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // The outer frame's top left corner on the screen.
    void SetPosition(int left, int top);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);

    void Show();
    void Hide();
    // Shows the form modally, the other windows disabled, and returns when it has
    // closed, with the result that closed it.
    int ShowModal();
    // Ends a modal run with mrCancel as soon as control returns to its loop; closing the
    // main form ends the program, once the event handler that is running has returned.
    void Close();
    void SetModalResult(int result);

    bool TabStop() const override { return false; }

    // Raised when the form becomes the program's active window: when it is shown or gains
    // the focus while the program's record of its active window names another one or
    // none. Coming back from a modal form of the program restores the record without it.
    TNotifyEvent OnActivate;

private:
    void Activated();
    // Gives the first control of the tab order the focus unless the window remembers one.
    void PrepareFocus();

    std::string caption_;
    int modal_result_ = mrNone;
    bool in_modal_run_ = false;
};

}  // namespace velkoran
