/*
 * Puts a QLabel behind the label peer interface and resizes it to its text at construction and
 * after every change of text.
 */
#include <QLabel>

#include "native_widget.h"
#include "peers/label_peer.h"

namespace velkoran {

namespace {

class QtLabelPeer : public ControlOn<LabelPeer> {
public:
    explicit QtLabelPeer(QLabel* label) : ControlOn<LabelPeer>(label), label_(label) {
        // Without this, Qt would guess the format and could render a caption containing tags as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
    }

    void SetTextAndFit(const std::u16string& text) override {
        label_->setText(QString::fromStdU16String(text));
        label_->adjustSize();
    }

private:
    QLabel* label_;
};

}  // namespace

std::unique_ptr<LabelPeer> NewLabelPeer(ContainerPeer& parent) {
    return ShownWithParent<LabelPeer>(std::make_unique<QtLabelPeer>(new QLabel(ParentWidget(parent))));
}

}  // namespace velkoran
