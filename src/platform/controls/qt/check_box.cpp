#include "controls/check_box.h"

#include <QCheckBox>

#include "control_peer.h"
#include "handler_guard.h"
#include "qt_text.h"

namespace velkoran {

namespace {

QCheckBox* BoxOf(const TCheckBox& control) { return static_cast<QCheckBox*>(control.Peer().Widget()); }

}  // namespace

TCheckBox::TCheckBox(TWinControl* parent)
    : TWinControl(parent, std::make_unique<ControlPeer>(new QCheckBox(ParentWidget(parent)))) {
    QCheckBox* box = BoxOf(*this);
    QObject::connect(box, &QCheckBox::toggled, box, [this] { RunGuarded(OnClick, this); });
}

void TCheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    BoxOf(*this)->setText(ProgramQString(caption));
}

bool TCheckBox::Checked() const { return BoxOf(*this)->isChecked(); }

void TCheckBox::SetChecked(bool checked) { BoxOf(*this)->setChecked(checked); }

}  // namespace velkoran
