/*
 * Joins a memo's document to its view, and turns the program's bytes into Qt's characters and
 * back. Program changes in a document go to its view while that exists, and a list of the live
 * peers lets pending lines of every memo be shown at once.
 */
#include "memo_peer.h"

#include <algorithm>
#include <vector>

#include "controls/memo.h"
#include "qt_text.h"

namespace velkoran {

namespace {

std::vector<MemoPeer*>& LiveMemos() {
    static std::vector<MemoPeer*> memos;
    return memos;
}

}  // namespace

std::u16string QtLineCodec::Decode(std::string_view bytes, LineKind kind) const {
    const std::string text(bytes);
    return (kind == LineKind::kPath ? PathQString(text) : ProgramQString(text)).toStdU16String();
}

std::string QtLineCodec::Encode(std::u16string_view text, LineKind kind) const {
    const QString shown = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    return kind == LineKind::kPath ? PathBytes(shown) : ProgramBytes(shown);
}

MemoPeer::MemoPeer(QWidget* parent) : ControlPeer(new MemoView(parent, document)) {
    // The document outlives the view, so the view is looked up anew at each change.
    document.on_program_change = [this](MemoDocument::ProgramChange change) {
        if (MemoView* view = View()) view->ProgramChanged(change);
    };
    LiveMemos().push_back(this);
}

MemoPeer::~MemoPeer() { std::erase(LiveMemos(), this); }

void FlushPendingMemoLines() {
    for (const MemoPeer* memo : LiveMemos())
        if (MemoView* view = memo->View()) view->ShowBatch();
}

}  // namespace velkoran
