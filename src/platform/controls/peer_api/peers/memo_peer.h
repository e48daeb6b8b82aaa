// The memo's peer: a view of the layer's document, which holds the text and does the
// editing. The view lays out only the lines in view and shows the program's new lines in
// batches (30 ms after the first line, then every 100 ms while the program goes on adding
// lines), or at once when asked.
#pragma once

#include <memory>

#include "control_peer.h"
#include "controls/memo_document.h"

namespace velkoran {

class MemoPeer : public WindowedPeer {
public:
    // The program added lines or cleared the text; they wait for the next batch.
    virtual void ProgramChanged(MemoDocument::ProgramChange change) = 0;
    // Shows every change waiting for a batch now.
    virtual void ShowBatch() = 0;
};

// The peer shows `document` and hands it the user's editing.
std::unique_ptr<MemoPeer> NewMemoPeer(ContainerPeer& parent, MemoDocument& document);

}  // namespace velkoran
