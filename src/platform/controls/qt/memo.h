// The memo's Qt half: the view that shows the control layer's document.
#pragma once

#include "memo_view.h"
#include "native_widget.h"
#include "peers/memo_peer.h"

namespace velkoran {

class QtMemoPeer : public WindowedOn<MemoPeer> {
public:
    QtMemoPeer(QWidget* parent, MemoDocument& document);

    void ProgramChanged(MemoDocument::ProgramChange change) override;
    void ShowBatch() override;

    // Null once Qt has destroyed the widget with its window.
    MemoView* View() const { return static_cast<MemoView*>(Widget()); }
};

}  // namespace velkoran
