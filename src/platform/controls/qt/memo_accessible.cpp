/*
 * Presents the memo to screen readers as an editable, multi-line text. Readers count in plain
 * offsets while the editor works in TextPosition values, so nearly every call goes through
 * offsets_ to convert one into the other. Queries read the editor's document, and edits and caret
 * moves are made through the editor. In the other direction this object observes the editor and
 * turns its notifications into Qt accessibility events, but only while accessibility is active.
 */
#include "memo_accessible.h"

#include <QScrollBar>
#include <algorithm>

#include "controls/memo_spoken_name.h"

namespace velkoran {

namespace {

QString QtText(const std::u16string& text) { return QString::fromStdU16String(text); }

}  // namespace

MemoAccessible::MemoAccessible(QAbstractScrollArea* view, MemoEditor& editor)
    : QAccessibleWidget(view, QAccessible::EditableText), editor_(editor), offsets_(editor.Document()) {
    // The offsets first: the events told below count with them.
    editor_.AddObserver(offsets_);
    // Removed in the reverse order by the destructor.
    editor_.AddObserver(*this);
}

MemoAccessible::~MemoAccessible() {
    // Qt drops this object when the view is destroyed, and the editor with it.
    if (!isValid()) return;
    editor_.RemoveObserver(*this);
    editor_.RemoveObserver(offsets_);
}

// Qt finds the text interfaces by asking here; without these two answers a reader would see a
// plain widget with no text to navigate.
void* MemoAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MemoAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

QString MemoAccessible::text(QAccessible::Text type) const {
    // A name set on the widget takes precedence over the built-in one.
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) return QString::fromUtf16(kMemoSpokenName);
    // A reader asks the text interface for the text; the whole of a long scan as one value
    // would cost it dearly.
    if (type == QAccessible::Value) return QString();
    return QAccessibleWidget::text(type);
}

void MemoAccessible::selection(int selection_index, int* start_offset, int* end_offset) const {
    *start_offset = *end_offset = 0;
    if (selection_index != 0 || !editor_.HasSelection()) return;
    // The caret may stand before or after the anchor, so the two are sorted: caret 4 and anchor 9
    // give 4 to 9, as do caret 9 and anchor 4.
    const TextPosition from = std::min(editor_.Caret(), editor_.Anchor());
    const TextPosition to = std::max(editor_.Caret(), editor_.Anchor());
    *start_offset = offsets_.OffsetOf(from);
    *end_offset = offsets_.OffsetOf(to);
}

int MemoAccessible::selectionCount() const { return editor_.HasSelection() ? 1 : 0; }

// There is one selection; a new one takes its place.
void MemoAccessible::addSelection(int start_offset, int end_offset) { setSelection(0, start_offset, end_offset); }

void MemoAccessible::removeSelection(int selection_index) {
    // Selecting from the caret to itself leaves the caret in place and nothing selected.
    if (selection_index == 0) editor_.Select(editor_.Caret(), editor_.Caret());
}

void MemoAccessible::setSelection(int selection_index, int start_offset, int end_offset) {
    if (selection_index != 0) return;
    editor_.Select(offsets_.PositionOf(start_offset), offsets_.PositionOf(end_offset));
}

int MemoAccessible::cursorPosition() const { return offsets_.OffsetOf(editor_.Caret()); }

void MemoAccessible::setCursorPosition(int position) {
    const TextPosition at = offsets_.PositionOf(position);
    editor_.Select(at, at);
}

QString MemoAccessible::text(int start_offset, int end_offset) const {
    // An end of -1 stands for the end of the text.
    if (end_offset == -1) end_offset = characterCount();
    return QtText(editor_.Document().TextBetween(offsets_.PositionOf(start_offset), offsets_.PositionOf(end_offset)));
}

// Finds the unit of text around an offset; the before, at and after queries all build on it, so
// they agree on where units begin and end.
TextSpan MemoAccessible::SpanAt(int offset, QAccessible::TextBoundaryType boundary_type) const {
    switch (boundary_type) {
        case QAccessible::CharBoundary: return offsets_.CharacterAround(offset);
        case QAccessible::WordBoundary: return offsets_.WordAround(offset);
        case QAccessible::NoBoundary: return {0, characterCount()};
        // The memo's lines are its sentences and paragraphs too.
        default: return offsets_.LineAround(offset);
    }
}

// Reports the span's bounds and returns its text, so the two cannot disagree. An empty span gives
// an empty string.
QString MemoAccessible::Covered(TextSpan span, int* start_offset, int* end_offset) const {
    *start_offset = span.from;
    *end_offset = span.to;
    return text(span.from, span.to);
}

QString MemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary_type, int* start_offset,
                                         int* end_offset) const {
    const TextSpan at = SpanAt(offset, boundary_type);
    // The previous unit is the one around the character just before this one: if the unit here
    // starts at 6, offset 5 is looked up. A unit starting at 0 has nothing before it.
    return Covered(at.from == 0 ? TextSpan{} : SpanAt(at.from - 1, boundary_type), start_offset, end_offset);
}

QString MemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary_type, int* start_offset,
                                        int* end_offset) const {
    const TextSpan at = SpanAt(offset, boundary_type);
    const int length = characterCount();
    // Units end just past their last character, so the next one is looked up at that very offset.
    // In a text of length 20, a unit ending at 20 has no successor and the answer is the empty
    // span 20 to 20.
    return Covered(at.to >= length ? TextSpan{length, length} : SpanAt(at.to, boundary_type), start_offset, end_offset);
}

QString MemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary_type, int* start_offset,
                                     int* end_offset) const {
    return Covered(SpanAt(offset, boundary_type), start_offset, end_offset);
}

int MemoAccessible::characterCount() const { return offsets_.Length(); }

QRect MemoAccessible::characterRect(int offset) const {
    const MemoRect rect = editor_.RectOf(offsets_.PositionOf(offset));
    // The editor's rectangle is relative to the viewport, while readers expect screen coordinates.
    const QPoint top_left = View()->viewport()->mapToGlobal(QPoint(rect.left, rect.top));
    // At least one pixel wide, so that a position without any width still has a rectangle to point
    // at.
    return QRect(top_left, QSize(std::max(1, rect.right - rect.left), rect.bottom - rect.top));
}

int MemoAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint at = View()->viewport()->mapFromGlobal(point);
    // Points outside the viewport give -1, so the nearest text is not reported for them.
    if (!View()->viewport()->rect().contains(at)) return -1;
    return offsets_.OffsetOf(editor_.PositionAt({static_cast<double>(at.x()), static_cast<double>(at.y())}));
}

// As Qt's own text fields do: the caret goes to the start, which brings it into view.
void MemoAccessible::scrollToSubstring(int start_index, int /*end_index*/) { setCursorPosition(start_index); }

QString MemoAccessible::attributes(int offset, int* start_offset, int* end_offset) const {
    *start_offset = *end_offset = offset;
    // No formatting is reported: the attributes are empty and so is the range they cover.
    return QString();
}

void MemoAccessible::deleteText(int start_offset, int end_offset) { replaceText(start_offset, end_offset, QString()); }

void MemoAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

// Selects the stretch and then deletes it or types over it, as a user would. Deletion and
// insertion come here too, the first with empty text, the second with both offsets equal.
void MemoAccessible::replaceText(int start_offset, int end_offset, const QString& text) {
    editor_.Select(offsets_.PositionOf(start_offset), offsets_.PositionOf(end_offset));
    if (text.isEmpty())
        editor_.Run(MemoCommand::kDelete);
    else
        editor_.Type(text.toStdU16String());
}

bool MemoAccessible::Listening() {
    if (QAccessible::isActive()) return true;
    // Changes made while nobody listens go untold, so the length last told no longer describes
    // what a reader knows and is forgotten.
    told_length_.reset();
    return false;
}

void MemoAccessible::TextInserted(TextPosition from, TextPosition to) {
    if (!Listening()) return;
    QAccessibleTextInsertEvent event(View(), offsets_.OffsetOf(from), QtText(editor_.Document().TextBetween(from, to)));
    QAccessible::updateAccessibility(&event);
    // The length of the whole text, not of the insertion: TextCleared needs it once the text
    // itself is gone.
    told_length_ = characterCount();
}

void MemoAccessible::TextCleared() {
    // Taken and reset in one step, so every early return below leaves no stale length behind.
    const std::optional<int> told = std::exchange(told_length_, std::nullopt);
    // With no length told, or a length of 0, there is nothing for a reader to lose and no event is
    // sent. After a told length of 120, the event reports 120 characters removed at offset 0.
    if (!Listening() || !told || *told == 0) return;
    // The text is gone; as Qt's text fields do, the removed stretch is told by its length.
    QAccessibleTextRemoveEvent event(View(), 0, QString(*told, QLatin1Char(' ')));
    QAccessible::updateAccessibility(&event);
    told_length_ = 0;
}

void MemoAccessible::TextEdited(const TextChange& change) {
    if (!Listening()) return;
    const int at = offsets_.OffsetOf(change.at);
    const QString removed = QtText(change.removed);
    const QString inserted = QtText(change.inserted);
    // A pure insertion, a pure removal and a replacement each have their own event: "ab" replaced
    // by "c" is told as one update, not as a removal followed by an insertion.
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(View(), at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(View(), at, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(View(), at, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
    // Kept current after every edit, or a later clearing would report the wrong number of
    // characters.
    told_length_ = characterCount();
}

void MemoAccessible::CaretMoved(TextPosition caret) {
    if (!Listening()) return;
    QAccessibleTextCursorEvent event(View(), offsets_.OffsetOf(caret));
    QAccessible::updateAccessibility(&event);
}

void MemoAccessible::SelectionChanged() {
    if (!Listening()) return;
    // No selection is an empty one at the caret.
    int from = cursorPosition(), to = from;
    // Overwrites both values with the sorted range. With the caret at 9 and the anchor at 4 the
    // event tells 4 to 9; without a selection it tells 9 to 9.
    if (editor_.HasSelection()) selection(0, &from, &to);
    QAccessibleTextSelectionEvent event(View(), from, to);
    QAccessible::updateAccessibility(&event);
}

}  // namespace velkoran
