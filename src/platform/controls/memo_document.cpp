/*
 * Applies the program's lines and the user's edits to one line store and keeps the caret,
 * selection and undo history in step. The user's changes go through Change, which records them;
 * Undo and Redo go through Apply; both alter the text with Replace and then tell on_edit. Added
 * lines are not recorded. Instead the history numbers lines as if the empty lines that program
 * text replaced were still on top, and Hidden gives the difference at a given depth.
 */
#include "controls/memo_document.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velkoran {

namespace {

// Gives one line more than there are line breaks: "a\n" gives "a" and "", and an empty text gives
// one empty line.
std::vector<std::u16string> SplitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(u'\n', start)) != std::u16string_view::npos; start = end + 1)
        lines.emplace_back(text.substr(start, end - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace

MemoDocument::MemoDocument(const LineCodec& codec) : lines_(codec) { Emptied(); }

// A single empty line counts as none, even one the program added, so the next line added takes its
// place.
int MemoDocument::Count() const { return lines_.Size() == 1 && lines_.Empty(0) ? 0 : lines_.Size(); }

std::string MemoDocument::operator[](int index) const {
    return index >= 0 && index < Count() ? lines_.Bytes(index) : std::string();
}

std::string MemoDocument::Text() const {
    std::string text;
    const int count = Count();
    for (int i = 0; i < count; ++i) text += lines_.Bytes(i) + '\n';
    return text;
}

void MemoDocument::Clear() {
    Emptied();
    if (on_program_change) on_program_change(ProgramChange::kCleared);
}

void MemoDocument::AddLine(const std::string& bytes, bool path) {
    // The first line takes the place of the empty one, which the history goes on counting
    // above it. What waited to be redone was typed into that line: it goes.
    if (Count() == 0) {
        if (!bytes.empty()) {
            history_.ForgetRedone();
            // Changes before and after this point are numbered with different counts of hidden
            // lines, so they must not become one undo step.
            history_.EndRun();
            if (CanUndo()) emptied_at_.push_back(history_.Depth());
        }
        lines_.Clear();
    }
    lines_.Append(bytes, path ? LineKind::kPath : LineKind::kProgram);
    if (on_program_change) on_program_change(ProgramChange::kLinesAdded);
}

void MemoDocument::Emptied() {
    lines_.Clear();
    lines_.Append({}, LineKind::kProgram);
    history_.Clear();
    emptied_at_.clear();
    caret_ = anchor_ = {};
}

TextPosition MemoDocument::End() const {
    const int last = LineCount() - 1;
    return {last, LineLength(last)};
}

std::u16string MemoDocument::TextBetween(TextPosition from, TextPosition to) const {
    if (to < from) std::swap(from, to);
    if (from.line == to.line) return LineText(from.line).substr(from.column, to.column - from.column);
    std::u16string text = LineText(from.line).substr(from.column);
    for (int line = from.line + 1; line < to.line; ++line) text += u'\n' + LineText(line);
    return text + u'\n' + LineText(to.line).substr(0, to.column);
}

void MemoDocument::MoveCaret(TextPosition to, bool keep_anchor) {
    caret_ = Clamp(to);
    if (!keep_anchor) anchor_ = caret_;
    history_.EndRun();
}

void MemoDocument::Select(TextPosition anchor, TextPosition caret) {
    anchor_ = Clamp(anchor);
    MoveCaret(caret, true);
}

void MemoDocument::Type(std::u16string_view text) { ReplaceSelection(text, true); }

void MemoDocument::Paste(std::u16string_view text) { ReplaceSelection(text, false); }

void MemoDocument::EraseTo(TextPosition to) {
    if (HasSelection())
        ReplaceSelection({}, false);
    else if (Clamp(to) != caret_)
        Change(caret_, Clamp(to), {}, true);
}

bool MemoDocument::Undo() {
    // Read before the history moves, since Apply needs the depth on both sides of the step.
    const std::size_t depth = history_.Depth();
    const std::optional<TextChange> change = history_.Undo();
    if (change) Apply(*change, true, depth, depth - 1);
    return change.has_value();
}

bool MemoDocument::Redo() {
    const std::size_t depth = history_.Depth();
    const std::optional<TextChange> change = history_.Redo();
    if (change) Apply(*change, false, depth, depth + 1);
    return change.has_value();
}

int MemoDocument::Hidden(std::size_t depth) const {
    // With 2 in emptied_at_, depth 1 hides no line, and depth 2 or more hides one.
    return static_cast<int>(std::ranges::count_if(emptied_at_, [depth](std::size_t at) { return at <= depth; }));
}

// Works in the history's line numbers: puts the hidden empty lines back on top, replaces the text,
// then removes as many as the new depth hides. Say "a" was typed, erased as a separate step, and
// the program added "X", which hides one line. Undo makes the text "", "X", then "a", "X", and
// hides none; on_edit is told that "a\n" was inserted.
void MemoDocument::Apply(const TextChange& change, bool undo, std::size_t from_depth, std::size_t to_depth) {
    const std::u16string& old_text = undo ? change.inserted : change.removed;
    const std::u16string& new_text = undo ? change.removed : change.inserted;
    const int hidden_before = Hidden(from_depth), hidden_after = Hidden(to_depth);
    const auto shown = [](TextPosition at, int hidden) { return TextPosition{at.line - hidden, at.column}; };
    const TextPosition old_end = EndOfInserted(change.at, old_text);
    // Undone past the program's first lines, the empty line they replaced comes back as
    // the changed text; done again, it goes with it: the change told takes in that line's
    // break.
    TextChange told{shown(change.at, hidden_before), old_text, new_text};
    if (hidden_before < hidden_after) told = {{}, TextBetween({}, {shown(old_end, hidden_before).line + 1, 0}), {}};

    lines_.Replace(0, 0, std::vector<std::u16string>(static_cast<std::size_t>(hidden_before)), LineKind::kProgram);
    const TextPosition end = Replace(change.at, old_end, new_text);
    lines_.Replace(0, hidden_after, {}, LineKind::kProgram);
    // Redoing that erasure ends on the line that is hidden again, which gives line -1 here; Clamp
    // brings the caret to the first line.
    caret_ = anchor_ = Clamp(shown(end, hidden_after));

    // Read after the change, when the returned text and its line break are in the store.
    if (hidden_before > hidden_after) told = {{}, {}, TextBetween({}, {caret_.line + 1, 0})};
    if (on_edit) on_edit(told);
}

TextPosition MemoDocument::Clamp(TextPosition position) const {
    const int line = std::clamp(position.line, 0, LineCount() - 1);
    return {line, std::clamp(position.column, 0, LineLength(line))};
}

TextPosition MemoDocument::Replace(TextPosition from, TextPosition to, std::u16string_view text) {
    const std::u16string first = LineText(from.line);
    const std::u16string last = to.line == from.line ? first : LineText(to.line);
    std::u16string joined = first.substr(0, from.column);
    joined += text;
    const TextPosition end = EndOfInserted(from, text);
    joined += std::u16string_view(last).substr(to.column);
    lines_.Replace(from.line, to.line - from.line + 1, SplitLines(joined), lines_.Kind(from.line));
    return end;
}

void MemoDocument::Change(TextPosition from, TextPosition to, std::u16string_view text, bool may_join) {
    if (to < from) std::swap(from, to);
    TextChange change{from, TextBetween(from, to), std::u16string(text)};
    caret_ = anchor_ = Replace(from, to, text);
    if (on_edit) on_edit(change);
    // A new change forgets what could be redone, and with it the depths past this one.
    std::erase_if(emptied_at_, [this](std::size_t at) { return at > history_.Depth(); });
    change.at.line += Hidden(history_.Depth());
    history_.Record(std::move(change), may_join);
}

void MemoDocument::ReplaceSelection(std::u16string_view text, bool may_join) {
    // Pasting nothing over no selection must not count as a change, or it would discard what can
    // be redone.
    if (!HasSelection() && text.empty()) return;
    Change(anchor_, caret_, text, may_join);
}

}  // namespace velkoran
