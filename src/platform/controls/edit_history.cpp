/*
 * Keeps two stacks of text changes: Record pushes onto done_, Undo moves the last one to undone_,
 * and Redo moves it back. A change that continues the previous one can be merged into it, so that
 * a run of typing is undone in one step.
 */
#include "controls/edit_history.h"

namespace velkoran {

namespace {

bool OnOneLine(const std::u16string& text) { return text.find(u'\n') == std::u16string::npos; }

std::optional<TextChange> MoveLast(std::vector<TextChange>& from, std::vector<TextChange>& to) {
    if (from.empty()) return std::nullopt;
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back();
}

}  // namespace

void EditHistory::Record(TextChange change, bool may_join) {
    // A new edit makes the undone changes unusable, since their positions refer to the old text.
    undone_.clear();
    const bool joined = may_join && may_join_ && Join(change);
    if (!joined) done_.push_back(std::move(change));
    may_join_ = may_join;
}

bool EditHistory::Join(const TextChange& change) {
    // Undo, Redo and Clear reset may_join_, so last is the change recorded just before.
    TextChange& last = done_.back();
    if (!OnOneLine(change.removed) || !OnOneLine(change.inserted) || !OnOneLine(last.removed) ||
        !OnOneLine(last.inserted))
        return false;
    const bool typed_on = change.removed.empty() && change.at == EndOfInserted(last.at, last.inserted);
    if (typed_on && !last.inserted.empty()) {
        last.inserted += change.inserted;
        return true;
    }
    if (!change.inserted.empty() || !last.inserted.empty()) return false;
    if (change.at == last.at) {  // erased forwards
        last.removed += change.removed;
        return true;
    }
    // Erasing "c" at column 2 and then "b" at column 1 gives "bc" at column 1.
    if (EndOfInserted(change.at, change.removed) == last.at) {  // erased backwards
        last.at = change.at;
        last.removed = change.removed + last.removed;
        return true;
    }
    return false;
}

std::optional<TextChange> EditHistory::Undo() {
    may_join_ = false;
    return MoveLast(done_, undone_);
}

std::optional<TextChange> EditHistory::Redo() {
    may_join_ = false;
    return MoveLast(undone_, done_);
}

void EditHistory::Clear() {
    done_.clear();
    undone_.clear();
    may_join_ = false;
}

}  // namespace velkoran
