/*
 * Puts a QLineEdit behind the edit peer interface: text crosses as UTF-16 and is converted on each
 * call, so the widget holds the only copy, and the factory creates it inside the parent's widget.
 */
#include <QLineEdit>

#include "native_widget.h"
#include "peers/edit_peer.h"

namespace velkoran {

namespace {

class QtEditPeer : public WindowedOn<EditPeer> {
public:
    explicit QtEditPeer(QLineEdit* line) : WindowedOn<EditPeer>(line), line_(line) {}

    std::u16string Text() const override { return line_->text().toStdU16String(); }
    void SetText(const std::u16string& text) override { line_->setText(QString::fromStdU16String(text)); }

private:
    QLineEdit* line_;
};

}  // namespace

std::unique_ptr<EditPeer> NewEditPeer(ContainerPeer& parent) {
    return ShownWithParent<EditPeer>(std::make_unique<QtEditPeer>(new QLineEdit(ParentWidget(parent))));
}

}  // namespace velkoran
