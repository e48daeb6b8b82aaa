#include "controls/edit.h"

#include "peer_of.h"
#include "peers/edit_peer.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

namespace {

LineKind KindOf(bool path) { return path ? LineKind::kPath : LineKind::kProgram; }

}  // namespace

TEdit::TEdit(TWinControl* parent) : TWinControl(parent, NewEditPeer(ParentPeer(parent))) {}

std::string TEdit::Text() const { return ToolkitCodec().Encode(PeerOf<EditPeer>(*this).Text(), KindOf(holds_path_)); }

void TEdit::SetText(const std::string& text) { Display(text, false); }

void TEdit::SetText(const PathText& text) { Display(text.bytes, true); }

void TEdit::Display(const std::string& bytes, bool path) {
    // Remembered so that Text() encodes with the same kind the text was decoded with.
    holds_path_ = path;
    PeerOf<EditPeer>(*this).SetText(ToolkitCodec().Decode(bytes, KindOf(path)));
}

}  // namespace velkoran
