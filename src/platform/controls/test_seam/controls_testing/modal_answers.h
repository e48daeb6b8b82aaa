// Test seam: while a ModalAnswers lives, the control layer shows no message box, file
// dialog or modal loop: each box is recorded as if its OK button were pressed, each modal
// window runs its queued answer while it is shown, or is closed at once by its close box,
// and each file dialog takes its queued answer, or is cancelled. It also lets a test act
// while a long handler lets events through. The one way a test answers the layer's modal
// windows, on every toolkit half.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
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
    // The next file dialog confirms `file_name` (path bytes), or is cancelled when it is
    // nullopt.
    void ThenFileDialog(std::optional<std::string> file_name);

    // Runs `action` at each event pump of a long handler (a walk lets events through
    // between entries) until it returns true, as the user acting while the handler runs.
    void DuringEventPumps(std::function<bool()> action);

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    // The captions (UTF-8) of the modal windows and boxes met, in order; "file dialog" for
    // each file dialog.
    const std::vector<std::string>& Met() const { return met_; }

private:
    class Seam;
    struct Queued {
        const TForm* form;
        std::function<void()> action;
    };
    std::deque<Queued> queued_;
    std::deque<std::optional<std::string>> file_dialog_answers_;
    std::vector<std::function<bool()>> pump_actions_;
    std::vector<ShownBox> boxes_;
    std::vector<std::string> met_;
    std::unique_ptr<Seam> seam_;
};

}  // namespace velkoran::seam
