// A memo's text: the lines the program adds, always as the new last line, and the user's
// caret, selection and editing, with undo of the user's own changes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "edit_history.h"
#include "line_store.h"
#include "controls/strings.h"
#include "text_position.h"

namespace velkoran {

class MemoDocument : public TStrings {
public:
    enum class ProgramChange { kLinesAdded, kCleared };

    explicit MemoDocument(const LineCodec& codec);

    int Count() const override;
    std::string operator[](int index) const override;
    std::string Text() const override;
    void Clear() override;

    // Told of each change the program makes; whoever passes on the user's changes knows
    // of those already.
    std::function<void(ProgramChange)> on_program_change;
    // Told of each change of the user's (editing, undo, redo) as the text took it.
    std::function<void(const TextChange&)> on_edit;

    // What the user sees: never less than one line, an empty memo showing one empty line.
    int LineCount() const { return lines_.Size(); }
    std::u16string LineText(int line) const { return lines_.Text(line); }
    int LineLength(int line) const { return static_cast<int>(LineText(line).size()); }
    TextPosition End() const;
    // Lines separated by "\n"; `from` and `to` in either order.
    std::u16string TextBetween(TextPosition from, TextPosition to) const;

    TextPosition Caret() const { return caret_; }
    TextPosition Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    std::u16string SelectedText() const { return TextBetween(anchor_, caret_); }
    // Keeping the anchor extends the selection to `to`.
    void MoveCaret(TextPosition to, bool keep_anchor);
    void Select(TextPosition anchor, TextPosition caret);
    void SelectAll() { Select({}, End()); }

    // Each of these replaces the selection, if there is one. Lines in `text` are
    // separated by "\n".
    void Type(std::u16string_view text);
    void Paste(std::u16string_view text);
    // Erases from the caret to `to` (Backspace, Delete), or the selection if there is one.
    void EraseTo(TextPosition to);

    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

protected:
    void AddLine(const std::string& bytes, bool path) override;

private:
    TextPosition Clamp(TextPosition position) const;
    // Replaces the text between `from` and `to` (in order), leaving the history alone;
    // returns where the new text ends.
    TextPosition Replace(TextPosition from, TextPosition to, std::u16string_view text);
    void Change(TextPosition from, TextPosition to, std::u16string_view text, bool may_join);
    void ReplaceSelection(std::u16string_view text, bool may_join);
    // Takes a change of the history back (`undo`) or makes it again.
    void Apply(const TextChange& change, bool undo, std::size_t from_depth, std::size_t to_depth);
    // The empty lines the history counts above the text at `depth`.
    int Hidden(std::size_t depth) const;
    void Emptied();

    LineStore lines_;
    EditHistory history_;
    TextPosition caret_;
    TextPosition anchor_;
    // The history's depths at which the program's lines came into an emptied text. From
    // each on, the history counts that empty line as still there above the program's
    // lines, so that the user's changes before it stay undoable.
    std::vector<std::size_t> emptied_at_;
};

}  // namespace velkoran
