// The user's changes to a memo's text, for undo and redo. The lines the program adds are
// never in it: they only ever follow the last line, where they move no place a change
// refers to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "text_position.h"

namespace velkoran {

// `removed` at `at` was replaced by `inserted`.
struct TextChange {
    TextPosition at;
    std::u16string removed;
    std::u16string inserted;
};

class EditHistory {
public:
    // Typing and erasing one character after another join the change before, so that one
    // undo takes back a run of them; a caret moved elsewhere starts a new run.
    void Record(TextChange change, bool may_join);
    void EndRun() { may_join_ = false; }

    // The change to take back, which then waits to be redone.
    std::optional<TextChange> Undo();
    // The change to make again, which then waits to be undone.
    std::optional<TextChange> Redo();
    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // How many changes there are to undo.
    std::size_t Depth() const { return done_.size(); }
    void ForgetRedone() { undone_.clear(); }
    void Clear();

private:
    bool Join(const TextChange& change);

    std::vector<TextChange> done_;
    std::vector<TextChange> undone_;
    bool may_join_ = false;
};

}  // namespace velkoran
