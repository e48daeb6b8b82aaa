// The memo as a screen reader or magnifier reads it: an editable multi-line text with its
// characters, words and lines, caret, selection and the screen place of each character,
// and told of each batch of the program's lines (once per batch, and only while assistive
// technology listens, so a long scan does not slow down), each edit and each move of the
// caret and the selection.
#pragma once

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <optional>

#include "controls/memo_editor.h"
#include "controls/memo_text_offsets.h"

namespace velkoran {

class MemoAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface,
                       private MemoObserver {
public:
    MemoAccessible(QAbstractScrollArea* view, MemoEditor& editor);
    ~MemoAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    // QAccessibleTextInterface
    void selection(int selection_index, int* start_offset, int* end_offset) const override;
    int selectionCount() const override;
    void addSelection(int start_offset, int end_offset) override;
    void removeSelection(int selection_index) override;
    void setSelection(int selection_index, int start_offset, int end_offset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start_offset, int end_offset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary_type, int* start_offset,
                             int* end_offset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary_type, int* start_offset,
                            int* end_offset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary_type, int* start_offset,
                         int* end_offset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start_index, int end_index) override;
    QString attributes(int offset, int* start_offset, int* end_offset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int start_offset, int end_offset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start_offset, int end_offset, const QString& text) override;

private:
    // MemoObserver
    void TextInserted(TextPosition from, TextPosition to) override;
    void TextCleared() override;
    void TextEdited(const TextChange& change) override;
    void CaretMoved(TextPosition caret) override;
    void SelectionChanged() override;

    QAbstractScrollArea* View() const { return static_cast<QAbstractScrollArea*>(widget()); }
    TextSpan SpanAt(int offset, QAccessible::TextBoundaryType boundary_type) const;
    QString Covered(TextSpan span, int* start_offset, int* end_offset) const;
    // Whether a reader listens; if not, what it was last told of the text is forgotten.
    bool Listening();

    MemoEditor& editor_;
    MemoTextOffsets offsets_;
    // How long the text was when a reader was last told of it, to tell it of a clearing.
    std::optional<int> told_length_;
};

}  // namespace velkoran
