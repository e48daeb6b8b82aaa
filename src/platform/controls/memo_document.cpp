#include "controls/memo_document.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velkoran {

namespace {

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
    // The first line takes the place of the empty one: a change in the history could refer
    // to the text it replaces, so the history goes with it.
    if (Count() == 0) {
        Emptied();
        lines_.Clear();
    }
    lines_.Append(bytes, path ? LineKind::kPath : LineKind::kProgram);
    if (on_program_change) on_program_change(ProgramChange::kLinesAdded);
}

void MemoDocument::Emptied() {
    lines_.Clear();
    lines_.Append({}, LineKind::kProgram);
    history_.Clear();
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
    const std::optional<TextChange> change = history_.Undo();
    if (!change) return false;
    caret_ = anchor_ = Replace(change->at, EndOfInserted(change->at, change->inserted), change->removed);
    return true;
}

bool MemoDocument::Redo() {
    const std::optional<TextChange> change = history_.Redo();
    if (!change) return false;
    caret_ = anchor_ = Replace(change->at, EndOfInserted(change->at, change->removed), change->inserted);
    return true;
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
    history_.Record(std::move(change), may_join);
}

void MemoDocument::ReplaceSelection(std::u16string_view text, bool may_join) {
    if (!HasSelection() && text.empty()) return;
    Change(anchor_, caret_, text, may_join);
}

}  // namespace velkoran
