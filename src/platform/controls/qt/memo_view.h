// The memo's widget: the Qt surface of a MemoEditor. It measures and draws the lines the
// editor asks for, keeping each line's layout until the line changes, and passes Qt's
// keys, mouse, wheel, focus and timers on to the editor.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <unordered_map>

#include "controls/memo_editor.h"
#include "memo_line_layout.h"

namespace velkoran {

class MemoView : public QAbstractScrollArea, private MemoSurface, private MemoCanvas {
public:
    MemoView(QWidget* parent, MemoDocument& document);

    MemoEditor& Editor() { return editor_; }
    const MemoEditor& Editor() const { return editor_; }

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
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    const MemoLineLayout& LaidOut(int line) const;
    QBasicTimer& Timer(MemoTimer timer);

    // MemoSurface
    int Pitch() const override;
    int ViewWidth() const override;
    int ViewHeight() const override;
    double XOf(int line, int column) const override;
    int ColumnAt(int line, double x) const override;
    double LineWidth(int line) const override;
    int StepInLine(int line, int column, bool next, bool words) const override;
    void LinesChangedFrom(int line) override;
    double CaretWidth() const override;
    void SetScrollBars(const MemoScrollBars& bars) override;
    void Repaint() override;
    void Repaint(MemoRect rect) override;
    void StartTimer(MemoTimer timer, int milliseconds) override;
    void StopTimer(MemoTimer timer) override;
    MemoHints Hints() const override;
    std::u16string ClipboardText() const override;
    bool SetClipboardText(std::u16string_view text) override;
    void OfferSelection(std::u16string_view text) override;
    std::optional<MemoCommand> ChooseFromMenu(std::span<const MemoMenuEntry> entries, MemoPoint at) override;
    // MemoCanvas, while painting.
    void DrawLine(int line, MemoPoint origin, int selected_from, int selected_to, int caret) override;

    // memo_keys.cpp: true when the key was the memo's.
    bool EditingKey(QKeyEvent* event);
    bool MotionKey(QKeyEvent* event);

    const MemoDocument& document_;
    // The lines laid out since they last changed; a line is laid out once per change.
    mutable std::unordered_map<int, MemoLineLayout> layouts_;
    QBasicTimer timers_[3];
    bool setting_scroll_bars_ = false;
    QPainter* painter_ = nullptr;
    MemoEditor editor_;
};

}  // namespace velkoran
