#include "controls/memo.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "controls/memo_document.h"
#include "peer_of.h"
#include "peers/memo_peer.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

namespace {

std::vector<TMemo*>& LiveMemos() {
    static std::vector<TMemo*> memos;
    return memos;
}

}  // namespace

MemoText::MemoText() : document(std::make_unique<MemoDocument>(ToolkitCodec())) {}

MemoText::~MemoText() = default;

TMemo::TMemo(TWinControl* parent) : TWinControl(parent, NewMemoPeer(ParentPeer(parent), *document)) {
    document->on_program_change = [this](MemoDocument::ProgramChange change) {
        PeerOf<MemoPeer>(*this).ProgramChanged(change);
    };
    LiveMemos().push_back(this);
}

TMemo::~TMemo() {
    std::erase(LiveMemos(), this);
    document->on_program_change = nullptr;
}

TStrings& TMemo::Lines() { return *document; }

const TStrings& TMemo::Lines() const { return *document; }

void FlushPendingMemoLines() {
    for (const TMemo* memo : LiveMemos()) PeerOf<MemoPeer>(*memo).ShowBatch();
}

}  // namespace velkoran
