#include "controls/label.h"

#include <QLabel>

#include "control_peer.h"
#include "qt_text.h"

namespace velkoran {

namespace {

QLabel* LabelOf(const TLabel& control) { return static_cast<QLabel*>(control.Peer().Widget()); }

QLabel* NewLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TLabel::TLabel(TWinControl* parent) : TControl(parent, std::make_unique<ControlPeer>(NewLabel(ParentWidget(parent)))) {
    LabelOf(*this)->adjustSize();
}

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    Display(false);
}

void TLabel::SetCaption(const PathText& caption) {
    caption_ = caption.bytes;
    Display(true);
}

void TLabel::SetPosition(int left, int top) { LabelOf(*this)->move(left, top); }

void TLabel::Display(bool path) {
    QLabel* label = LabelOf(*this);
    label->setText(path ? PathQString(caption_) : ProgramQString(caption_));
    label->adjustSize();
}

}  // namespace velkoran
