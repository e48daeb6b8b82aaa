#include "controls/file_dialogs.h"

#include "controls/application.h"
#include "controls/form.h"
#include "controls/memo.h"
#include "modal_seam.h"
#include "peer_of.h"
#include "peers/file_dialog.h"
#include "peers/form_peer.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

namespace {

// The window the dialog belongs to: the form its owner is on.
const FormPeer* OwnerWindow(const TComponent* owner) {
    const auto* control = dynamic_cast<const TControl*>(owner);
    // An owner that is not a control gives the dialog no window to belong to.
    if (control == nullptr) return nullptr;
    while (control->Parent() != nullptr) control = control->Parent();
    return dynamic_cast<const FormPeer*>(&control->Peer());
}

// "text|pattern|text|pattern" as entries of a text and its patterns.
std::vector<std::pair<std::u16string, std::u16string>> FilterEntries(const std::string& filter) {
    const std::u16string text = ToolkitCodec().Decode(filter, LineKind::kProgram);
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t bar = text.find(u'|'); bar != std::u16string::npos; bar = text.find(u'|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    std::vector<std::pair<std::u16string, std::u16string>> entries;
    // Parts are taken in pairs: "Text|*.txt|All" gives the one entry "Text" with "*.txt", and the
    // last text, having no pattern, is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) entries.emplace_back(parts[i], parts[i + 1]);
    return entries;
}

// The default extension is held as a pattern ("*.txt"); the dialog wants the bare suffix.
std::u16string Suffix(const std::string& default_ext) {
    std::u16string suffix = ToolkitCodec().Decode(default_ext, LineKind::kProgram);
    // "*.txt" loses the star, then the dot; "txt" passes unchanged.
    if (suffix.starts_with(u'*')) suffix.erase(0, 1);
    if (suffix.starts_with(u'.')) suffix.erase(0, 1);
    return suffix;
}

}  // namespace

TFileDialog::TFileDialog(TComponent* owner, bool save) : TComponent(owner), save_(save) {}

bool TFileDialog::Execute() {
    FlushPendingMemoLines();
    if (Application->Terminated()) return false;
    if (ModalSeam* seam = ActiveModalSeam()) {
        const std::optional<std::string> chosen = seam->FileDialogShown();
        if (!chosen) return false;
        file_name_ = *chosen;
        return true;
    }
    return RunDialog();
}

bool TFileDialog::RunDialog() {
    const FileDialogRequest request{OwnerWindow(Owner()), save_,     options_, FilterEntries(filter_),
                                    Suffix(default_ext_), file_name_};
    const std::optional<std::string> chosen = RunFileDialog(request);
    if (!chosen) return false;
    file_name_ = *chosen;
    return true;
}

}  // namespace velkoran
