// One memo line laid out as the memo shows it: a single row, never wrapped. A line is laid
// out only when it is drawn or when the caret or the mouse needs a place in it.
#pragma once

#include <QPalette>
#include <QTextLayout>
#include <string>

namespace velkoran {

class MemoLineLayout {
public:
    MemoLineLayout(const std::u16string& text, const QFont& font, const QPaintDevice* device);

    int Length() const { return static_cast<int>(layout_.text().size()); }
    qreal Width() const { return layout_.lineAt(0).naturalTextWidth(); }
    qreal XOf(int column) const { return layout_.lineAt(0).cursorToX(column); }
    int ColumnAt(qreal x) const { return layout_.lineAt(0).xToCursor(x); }
    // The next and previous places for the caret: between characters as the user sees
    // them, or at word starts.
    int Next(int column, QTextLayout::CursorMode mode) const { return layout_.nextCursorPosition(column, mode); }
    int Previous(int column, QTextLayout::CursorMode mode) const {
        return layout_.previousCursorPosition(column, mode);
    }
    // `selected` is the part from `selected_from` to `selected_to` (to the end and the line
    // break when `selected_to` is past the end); a negative caret column draws no caret.
    void Draw(QPainter& painter, QPointF origin, const QPalette& palette, int selected_from, int selected_to,
              int caret) const;

private:
    QTextLayout layout_;
};

}  // namespace velkoran
