#include "controls/edit.h"

#include <QLineEdit>

#include "control_peer.h"
#include "qt_text.h"

namespace velkoran {

namespace {

QLineEdit* LineOf(const TEdit& control) { return static_cast<QLineEdit*>(control.Peer().Widget()); }

}  // namespace

TEdit::TEdit(TWinControl* parent)
    : TWinControl(parent, std::make_unique<ControlPeer>(new QLineEdit(ParentWidget(parent)))) {}

std::string TEdit::Text() const {
    const QString text = LineOf(*this)->text();
    return holds_path_ ? PathBytes(text) : ProgramBytes(text);
}

void TEdit::SetText(const std::string& text) { Display(text, false); }

void TEdit::SetText(const PathText& text) { Display(text.bytes, true); }

void TEdit::Display(const std::string& bytes, bool path) {
    holds_path_ = path;
    LineOf(*this)->setText(path ? PathQString(bytes) : ProgramQString(bytes));
}

}  // namespace velkoran
