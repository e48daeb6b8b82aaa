/*
 * Connects the memo's peer interface to its MemoView, handing program changes and batches on to
 * the view's editor.
 */
#include "memo.h"

#include "accessible_objects.h"
#include "peers/memo_peer.h"

namespace velkoran {

QtMemoPeer::QtMemoPeer(QWidget* parent, MemoDocument& document) : WindowedOn<MemoPeer>(new MemoView(parent, document)) {
    InstallAccessibleObjects();
}

void QtMemoPeer::ProgramChanged(MemoDocument::ProgramChange change) {
    // The view is gone once Qt has destroyed the window; late changes are then dropped.
    if (MemoView* view = View()) view->Editor().ProgramChanged(change);
}

void QtMemoPeer::ShowBatch() {
    if (MemoView* view = View()) view->Editor().ShowBatch();
}

std::unique_ptr<MemoPeer> NewMemoPeer(ContainerPeer& parent, MemoDocument& document) {
    return ShownWithParent<MemoPeer>(std::make_unique<QtMemoPeer>(ParentWidget(parent), document));
}

}  // namespace velkoran
