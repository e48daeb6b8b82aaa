// The memo's peer: its window over the layer's document.
#include "memo_view.h"
#include "peers/memo_peer.h"

namespace velkoran {

std::unique_ptr<MemoPeer> NewMemoPeer(ContainerPeer& parent, MemoDocument& document) {
    return std::make_unique<MemoView>(parent, document);
}

}  // namespace velkoran
