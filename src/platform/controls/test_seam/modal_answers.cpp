/*
 * Answers the control layer's modal windows from queues that a test fills beforehand. The nested
 * seam is registered for the lifetime of its ModalAnswers; the layer calls it for each box,
 * dialog, modal form or event pump, and it records what it met and hands back the next answer.
 */
#include "controls_testing/modal_answers.h"

#include "controls_testing/user.h"
#include "modal_seam.h"
#include "peers/message_box.h"
#include "peers/toolkit_codec.h"

namespace velkoran::seam {

class ModalAnswers::Seam : public ModalSeam {
public:
    explicit Seam(ModalAnswers& answers) : answers_(answers) {}

    void BoxShown(MessageBoxIcon icon, const std::u16string& caption, const std::u16string& text) override {
        answers_.boxes_.push_back({icon == MessageBoxIcon::kStop, Utf8(caption), Utf8(text)});
        answers_.met_.push_back(Utf8(caption));
    }

    void EventsPumped() override {
        // Taken out first: an action may pump events itself.
        std::vector<std::function<bool()>> actions = std::move(answers_.pump_actions_);
        answers_.pump_actions_.clear();
        // An action that returns false goes back for the next pump, behind any it has just queued
        // itself; one that returns true is dropped.
        for (std::function<bool()>& action : actions)
            if (!action()) answers_.pump_actions_.push_back(std::move(action));
    }

    std::optional<std::string> FileDialogShown() override {
        answers_.met_.push_back("file dialog");
        if (answers_.file_dialog_answers_.empty()) return std::nullopt;
        std::optional<std::string> answer = std::move(answers_.file_dialog_answers_.front());
        answers_.file_dialog_answers_.pop_front();
        return answer;
    }

    std::function<void()> ModalShown(const TForm& form) override {
        answers_.met_.push_back(Utf8(ToolkitCodec().Decode(form.Caption(), LineKind::kProgram)));
        // The form is matched by address and its oldest answer wins: with answers queued for A, B
        // and A, showing B takes the second and leaves both of A's in order.
        for (auto queued = answers_.queued_.begin(); queued != answers_.queued_.end(); ++queued) {
            if (queued->form != &form) continue;
            std::function<void()> action = std::move(queued->action);
            answers_.queued_.erase(queued);
            return action;
        }
        return nullptr;
    }

private:
    ModalAnswers& answers_;
};

// There is one slot for the active seam, so a second ModalAnswers would replace the first, and
// destroying either empties the slot.
ModalAnswers::ModalAnswers() : seam_(std::make_unique<Seam>(*this)) { ActiveModalSeam() = seam_.get(); }

ModalAnswers::~ModalAnswers() { ActiveModalSeam() = nullptr; }

void ModalAnswers::DuringEventPumps(std::function<bool()> action) { pump_actions_.push_back(std::move(action)); }

void ModalAnswers::Then(const TForm& form, std::function<void()> action) {
    queued_.push_back({&form, std::move(action)});
}

void ModalAnswers::ThenFileDialog(std::optional<std::string> file_name) {
    file_dialog_answers_.push_back(std::move(file_name));
}

}  // namespace velkoran::seam
