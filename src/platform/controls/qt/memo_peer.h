// The memo's Qt half: its text, kept toolkit-free, and the view that shows it.
#pragma once

#include "control_peer.h"
#include "memo_view.h"
#include "controls/line_codec.h"
#include "controls/memo_document.h"

namespace velkoran {

// Program text and paths to Qt's characters and back, as every other control shows them.
class QtLineCodec : public LineCodec {
public:
    std::u16string Decode(std::string_view bytes, LineKind kind) const override;
    std::string Encode(std::u16string_view text, LineKind kind) const override;
};

// The text comes first, as a base, so that it is there before the view that shows it
// and outlives it.
struct MemoText {
    QtLineCodec codec;
    MemoDocument document{codec};
};

class MemoPeer : private MemoText, public ControlPeer {
public:
    explicit MemoPeer(QWidget* parent);
    ~MemoPeer() override;

    MemoDocument& Document() { return document; }
    // Null once Qt has destroyed the widget with its window.
    MemoView* View() const { return static_cast<MemoView*>(Widget()); }
};

}  // namespace velkoran
