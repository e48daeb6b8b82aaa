/*
 * Creates the memo's peer first, because lines_ is built from that peer's document.
 */
#include "controls/memo.h"

#include "memo_peer.h"

namespace velkoran {

TMemo::TMemo(TWinControl* parent)
    : TWinControl(parent, std::make_unique<MemoPeer>(ParentWidget(parent))),
      lines_(static_cast<MemoPeer&>(Peer()).Document()) {}

}  // namespace velkoran
