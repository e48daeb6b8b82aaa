#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

#include "native_widget.h"
#include "peers/group_box_peer.h"

namespace velkoran {

namespace {

// The caption as read out: "&&" is an ampersand, a single "&" marks the next letter.
QString WithoutMnemonic(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        text += caption[i];
    }
    return text;
}

// How far the caption starts from the frame's left end.
constexpr int kCaptionInset = 8;

// Drawn here rather than by the style: some styles (Fusion among them) set the caption
// above the frame and start the frame below it, across the controls that the layout puts
// 16 pixels down. Here the frame's top line runs through the caption's middle, as the
// layout's positions expect.
class CaptionOnFrameGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect caption(kCaptionInset, 0, metrics.size(Qt::TextShowMnemonic, title()).width(), metrics.height());
        const QRect frame(0, metrics.height() / 2, width(), height() - metrics.height() / 2);

        painter.save();
        painter.setClipRegion(QRegion(rect()).subtracted(caption));
        qDrawShadeRect(&painter, frame, palette(), /*sunken=*/true, /*lineWidth=*/1, /*midLineWidth=*/0);
        painter.restore();
        style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
};

class QtGroupBoxPeer : public ContainerOn<GroupBoxPeer> {
public:
    explicit QtGroupBoxPeer(QGroupBox* box) : ContainerOn<GroupBoxPeer>(box, box, kGroupBoxInsets), box_(box) {}

    void SetCaption(const std::u16string& caption) override {
        box_->setTitle(QString::fromStdU16String(caption));
        // Left unnamed, a box inside another box would be read out under the outer box's
        // caption, as any widget placed in a group box is.
        box_->setAccessibleName(WithoutMnemonic(box_->title()));
    }

private:
    QGroupBox* box_;
};

}  // namespace

std::unique_ptr<GroupBoxPeer> NewGroupBoxPeer(ContainerPeer& parent) {
    return ShownWithParent<GroupBoxPeer>(
        std::make_unique<QtGroupBoxPeer>(new CaptionOnFrameGroupBox(ParentWidget(parent))));
}

}  // namespace velkoran
