// Where a test answers the layer's modal windows and boxes in advance: while a test's
// answers are in place, the layer opens none of them and hands each to the answers, and
// lets the test act whenever a long handler lets events through.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "peers/message_box.h"

namespace velkoran {

class TForm;

class ModalSeam {
public:
    virtual ~ModalSeam() = default;
    virtual void BoxShown(MessageBoxIcon icon, const std::u16string& caption, const std::u16string& text) = 0;
    // What the user does in a file dialog: the name confirmed (path bytes), or nullopt for
    // a cancel.
    virtual std::optional<std::string> FileDialogShown() = 0;
    // The program lets events through (TApplication::ProcessMessages): the user may act.
    virtual void EventsPumped() = 0;
    // What the user does while `form` is shown modally.
    virtual std::function<void()> ModalShown(const TForm& form) = 0;
};

// The answers in place, or none.
ModalSeam*& ActiveModalSeam();

}  // namespace velkoran
