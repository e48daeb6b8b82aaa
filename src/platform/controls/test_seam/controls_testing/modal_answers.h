// Test seam: while a ModalAnswers lives, the control layer shows no message box and runs
// no modal loop: each box is recorded as if its OK button were pressed, each modal window
// runs its queued answer while it is shown, or is closed at once by its close box, and a
// file dialog without an answer of its own is cancelled.
#pragma once

#include <deque>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "controls/form.h"

namespace velkoran::seam {

struct ShownBox {
    bool stop_icon;
    std::string caption;  // UTF-8
    std::string text;     // UTF-8
};

class ModalAnswers {
public:
    ModalAnswers();
    ~ModalAnswers();
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    // The next modal showing of `form` runs `action`; a run it leaves open ends as by the
    // close box.
    void Then(const TForm& form, std::function<void()> action);

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    // The captions (UTF-8) of the modal windows and boxes met, in order; "file dialog"
    // for a file dialog left without an answer of its own, which counts as cancelled.
    const std::vector<std::string>& Met() const { return met_; }

private:
    class Seam;
    struct Queued {
        const TForm* form;
        std::function<void()> action;
    };
    std::deque<Queued> queued_;
    std::vector<ShownBox> boxes_;
    std::vector<std::string> met_;
    std::unique_ptr<Seam> seam_;
};

}  // namespace velkoran::seam
