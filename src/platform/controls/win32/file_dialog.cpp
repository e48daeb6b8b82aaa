// The system's common file-open and file-save dialogs.
#include <windows.h>
#include <commdlg.h>

#include "native_text.h"
#include "native_widget.h"
#include "peers/file_dialog.h"
#include "peers/form_peer.h"

namespace velkoran {

namespace {

// Room for the longest name the wide file interface takes.
constexpr std::size_t kNameRoom = 32768;

DWORD FlagsOf(TOpenOptions options) {
    // The dialog leaves the process's current folder alone: the folder list keeps its
    // own, and nothing else of the program follows the dialog's.
    DWORD flags = OFN_EXPLORER | OFN_NOCHANGEDIR;
    if ((options & ofReadOnly) != 0) flags |= OFN_READONLY;
    if ((options & ofOverwritePrompt) != 0) flags |= OFN_OVERWRITEPROMPT;
    if ((options & ofHideReadOnly) != 0) flags |= OFN_HIDEREADONLY;
    if ((options & ofFileMustExist) != 0) flags |= OFN_FILEMUSTEXIST;
    if ((options & ofEnableSizing) != 0) flags |= OFN_ENABLESIZING;
    return flags;
}

// "text\0patterns\0" for each entry, and a closing "\0".
std::wstring FilterList(const FileDialogRequest& request) {
    std::wstring list;
    for (const auto& [text, patterns] : request.filters) {
        list += Wide(text);
        list += L'\0';
        list += Wide(patterns);
        list += L'\0';
    }
    return list + L'\0';
}

}  // namespace

std::optional<std::string> RunFileDialog(const FileDialogRequest& request) {
    std::wstring name = WidePath(request.file_name);
    name.resize(kNameRoom, L'\0');
    const std::wstring filters = FilterList(request);
    const std::wstring suffix = Wide(request.default_suffix);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.owner == nullptr ? nullptr : HandleOf(*request.owner);
    dialog.lpstrFilter = request.filters.empty() ? nullptr : filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrDefExt = suffix.empty() ? nullptr : suffix.c_str();
    dialog.Flags = FlagsOf(request.options);
    const BOOL confirmed = request.save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    if (!confirmed) return std::nullopt;
    name.resize(name.find(L'\0'));
    return PathBytes(name);
}

}  // namespace velkoran
