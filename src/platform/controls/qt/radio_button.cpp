#include "controls/radio_button.h"

#include <QRadioButton>

#include "control_peer.h"
#include "qt_text.h"

namespace velkoran {

namespace {

QRadioButton* ButtonOf(const TRadioButton& control) { return static_cast<QRadioButton*>(control.Peer().Widget()); }

}  // namespace

TRadioButton::TRadioButton(TWinControl* parent)
    : TWinControl(parent, std::make_unique<ControlPeer>(new QRadioButton(ParentWidget(parent)))) {
    // Tab enters a group at its selected button only. Qt arranges that whenever the
    // selection changes, but not for a button added after the selection was made.
    for (const TControl* sibling : parent->Controls()) {
        const auto* radio = dynamic_cast<const TRadioButton*>(sibling);
        if (radio != nullptr && radio != this && radio->Checked())
            ButtonOf(*this)->setFocusPolicy(Qt::FocusPolicy(ButtonOf(*this)->focusPolicy() & ~Qt::TabFocus));
    }
}

void TRadioButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    ButtonOf(*this)->setText(ProgramQString(caption));
}

bool TRadioButton::Checked() const { return ButtonOf(*this)->isChecked(); }

void TRadioButton::SetChecked(bool checked) { ButtonOf(*this)->setChecked(checked); }

}  // namespace velkoran
