#include "controls/main_menu.h"

#include "controls/form.h"
#include "handler_guard.h"
#include "peer_of.h"
#include "peers/form_peer.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

TMainMenu::TMainMenu(TForm* form) : TComponent(form), peer_(PeerOf<FormPeer>(*form).AddMenuBar()) {}

TMainMenu::~TMainMenu() { DestroyComponents(); }

TMenuItem::TMenuItem(TMainMenu* menu) : TComponent(menu), peer_(menu->Peer().AddItem()) {
    // OnClick is read at each click, so a handler may be set or changed later.
    peer_->on_click = [this] { RunGuarded(OnClick, this); };
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    peer_->SetCaption(ToolkitCodec().Decode(caption, LineKind::kProgram));
}

}  // namespace velkoran
