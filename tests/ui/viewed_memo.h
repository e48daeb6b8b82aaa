// A memo's text and its view alone, in a window of their own: the memo's Qt half without
// the program's windows around it.
#pragma once

#include "controls/memo_document.h"
#include "peers/toolkit_codec.h"
#include "qt/memo.h"

namespace velkoran::fixtures {

struct ViewedMemo {
    ViewedMemo() {
        document.on_program_change = [this](MemoDocument::ProgramChange change) { peer.ProgramChanged(change); };
    }
    MemoDocument document{ToolkitCodec()};
    QtMemoPeer peer{nullptr, document};
};

}  // namespace velkoran::fixtures
