/*
 * Backs a radio button control with a Qt widget: the checked state lives in the widget alone,
 * while the caption is also kept in the control as the caller gave it.
 */
#include "platform/controls/radio_button.h"

#include <QRadioButton>

#include "control_peer.h"
#include "qt_text.h"

namespace velkoran {

namespace {

// The cast is unchecked; it relies on the constructor below handing the peer a QRadioButton.
QRadioButton* ButtonOf(const TRadioButton& control) { return static_cast<QRadioButton*>(control.Peer().Widget()); }

}  // namespace

TRadioButton::TRadioButton(TWinControl* parent)
    : TWinControl(parent, std::make_unique<ControlPeer>(new QRadioButton(ParentWidget(parent)))) {}

void TRadioButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    ButtonOf(*this)->setText(ProgramQString(caption));
}

bool TRadioButton::Checked() const { return ButtonOf(*this)->isChecked(); }

void TRadioButton::SetChecked(bool checked) { ButtonOf(*this)->setChecked(checked); }

}  // namespace velkoran
