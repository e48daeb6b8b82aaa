#include "memo_line_layout.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextCharFormat>
#include <algorithm>
#include <climits>

namespace velkoran {

MemoLineLayout::MemoLineLayout(const std::u16string& text, const QFont& font, const QPaintDevice* device)
    : layout_(QString::fromStdU16String(text), font, device) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout_.setTextOption(option);
    layout_.beginLayout();
    // A single line of practically unlimited width takes the whole text, and an empty text still
    // gets a line to measure and to hold the caret.
    layout_.createLine().setLineWidth(INT_MAX);
    layout_.endLayout();
}

void MemoLineLayout::Draw(QPainter& painter, QPointF origin, const QPalette& palette, int selected_from,
                          int selected_to, int caret) const {
    QList<QTextLayout::FormatRange> selections;
    if (selected_from < selected_to) {
        QTextCharFormat format;
        format.setBackground(palette.brush(QPalette::Highlight));
        format.setForeground(palette.brush(QPalette::HighlightedText));
        // In a line of 5 characters, a selection from 2 to 6 highlights 3 characters here and the
        // break below; one from 5 to 6 highlights only the break.
        selections.append({selected_from, std::min(selected_to, Length()) - selected_from, format});
        if (selected_to > Length()) {
            // The line break is selected too: a space's width past the end shows it.
            const qreal space = QFontMetricsF(layout_.font(), painter.device()).horizontalAdvance(QLatin1Char(' '));
            const QTextLine line = layout_.lineAt(0);
            painter.fillRect(QRectF(origin.x() + Width(), origin.y(), space, line.height()),
                             palette.brush(QPalette::Highlight));
        }
    }
    layout_.draw(&painter, origin, selections);
    if (caret >= 0) {
        const int width = QApplication::style()->pixelMetric(QStyle::PM_TextCursorWidth);
        layout_.drawCursor(&painter, origin, caret, width);
    }
}

}  // namespace velkoran
