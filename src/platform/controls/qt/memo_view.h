// The memo's widget: shows a MemoDocument, one row per line, and passes the user's keys,
// mouse and clipboard on to it. It lays out only the lines in view, so drawing and
// scrolling cost the same however long the text grows.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QClipboard>
#include <QElapsedTimer>

#include "memo_line_layout.h"
#include "controls/caret_motion.h"
#include "controls/memo_document.h"

namespace velkoran {

class MemoView : public QAbstractScrollArea, private MemoLayout {
public:
    // At most this long between a line's arrival and the screen showing it.
    static constexpr int kBatchMilliseconds = 30;
    // Space between the frame and the text.
    static constexpr int kMargin = 4;

    MemoView(QWidget* parent, MemoDocument& document);

    // The program changed the text; it reaches the screen with the next batch.
    void ProgramChanged(MemoDocument::ProgramChange change);
    // Shows the waiting batch now, if there is one. The view follows the end of the text
    // if it was showing it.
    void ShowBatch();

    // Every line as shown, separated by "\n".
    QString PlainText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    MemoLineLayout LaidOut(int line) const;
    int Pitch() const;
    // What the caret's motions ask of the text as shown.
    int StepInLine(int line, int column, bool next, bool words) const override;
    double XOf(int line, int column) const override;
    int ColumnAt(int line, double x) const override;
    int Rows() const override;
    void ScrollRows(int rows) override;
    QPointF Origin(int line) const;
    TextPosition PositionAt(QPointF point) const;
    QRect CaretRect() const;

    // The key handlers, each true when the key was theirs.
    bool EditingKey(QKeyEvent* event);
    bool MotionKey(QKeyEvent* event);
    bool TypedKey(QKeyEvent* event);
    TextPosition BeforeCodePoint(TextPosition position) const;

    void Copy();
    void Cut();
    void Paste(QClipboard::Mode mode);
    void Undo();
    void Redo();
    void EraseSelection();
    void SelectAll();
    // Shows what the user's change or move left: scroll bars, the caret in view, the
    // caret lit, the selection offered to X11's primary selection.
    void Changed();
    void Moved();

    void Widen(qreal width);
    void UpdateScrollBars();
    void EnsureCaretVisible();
    void RestartBlink();

    MemoDocument& document_;
    QBasicTimer batch_;
    QBasicTimer blink_;
    bool caret_lit_ = true;
    // The widest line laid out so far: the sideways scroll reaches it.
    qreal widest_ = 0;
    CaretMover caret_;
    bool selecting_ = false;
    // A third click soon after a double click selects the whole line.
    QElapsedTimer since_double_click_;
    QPoint double_click_at_;
};

}  // namespace velkoran
