// The start-path window's folder list: an owner-drawn list box whose lines are indented
// by depth, each with an open or closed folder icon.
#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "native_text.h"
#include "native_widget.h"
#include "peers/folder_list_peer.h"

namespace velkoran {

namespace {

constexpr int kLineHeight = 16;
constexpr int kIndentPerLevel = 8;
constexpr int kIconSize = 16;
constexpr int kTextGap = 3;

// SHGFI_USEFILEATTRIBUTES takes the icon from the attributes alone, so no folder of that name has
// to exist. The caller owns the icon; info starts zeroed, so a lookup that sets nothing gives
// null, which Draw and the destructor check for.
HICON FolderIcon(bool open) {
    SHFILEINFOW info{};
    const UINT flags = SHGFI_ICON | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES | (open ? SHGFI_OPENICON : 0);
    SHGetFileInfoW(L"folder", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info, flags);
    return info.hIcon;
}

class FolderList : public WindowedOn<FolderListPeer> {
public:
    explicit FolderList(ContainerPeer& parent) : open_icon_(FolderIcon(true)), closed_icon_(FolderIcon(false)) {
        Attach(CreateChild(parent, L"LISTBOX",
                           LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE));
        // The list box asked its parent for the line height while it was being made,
        // before this peer could answer.
        SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, ToPixels(kLineHeight, DpiOf(Handle())));
    }
    ~FolderList() override {
        if (open_icon_ != nullptr) DestroyIcon(open_icon_);
        if (closed_icon_ != nullptr) DestroyIcon(closed_icon_);
    }

    void ShowLines(const std::vector<FolderLine>& lines, int current) override {
        lines_ = lines;
        SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
        SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
        // Owner-drawn without LBS_HASSTRINGS, the box keeps this number as item data and does not
        // read it as a string. Without LBS_SORT the lines stay in the order added, matching
        // lines_.
        for (std::size_t i = 0; i < lines_.size(); ++i) SendMessageW(Handle(), LB_ADDSTRING, 0, static_cast<LPARAM>(i));
        SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(current), 0);
        SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    void OnDpiChanged(UINT dpi) override {
        WindowedOn<FolderListPeer>::OnDpiChanged(dpi);
        // A fixed owner-drawn list has one height for all its lines, so index 0 sets it for the
        // whole list.
        SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, ToPixels(kLineHeight, dpi));
    }

protected:
    std::optional<LRESULT> OnOwnNotice(UINT message, WPARAM wparam, LPARAM lparam) override {
        if (message == WM_DRAWITEM) {
            Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
            return TRUE;
        }
        if (message == WM_COMMAND && HIWORD(wparam) == LBN_DBLCLK) {
            OpenSelected();
            return 0;
        }
        return std::nullopt;
    }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM) override {
        if (message == WM_KEYDOWN && wparam == VK_RETURN) {
            OpenSelected();
            return 0;
        }
        // The same key press also arrives translated into a character; it stops here, since
        // WM_KEYDOWN has already been acted on.
        if (message == WM_CHAR && wparam == L'\r') return 0;
        return std::nullopt;
    }

private:
    void OpenSelected() {
        const auto line = static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
        // LB_GETCURSEL gives LB_ERR, -1, when no line is selected: Enter then opens nothing.
        if (line >= 0 && on_open) on_open(line);
    }

    void Draw(const DRAWITEMSTRUCT& item) const {
        const HDC dc = item.hDC;
        RECT r = item.rcItem;
        FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
        // An empty list with the focus is drawn with item -1, which as an unsigned number is past
        // the end: only the background is filled.
        if (item.itemID >= lines_.size()) return;
        const FolderLine& line = lines_[item.itemID];
        const UINT dpi = DpiOf(Handle());
        // At depth 2 and 144 DPI the icon starts 26 pixels in (17 units, 25.5 rounded up) and is
        // 24 wide; with a gap of 5 the text begins at 55.
        const int left = r.left + ToPixels(1 + line.depth * kIndentPerLevel, dpi);
        const int icon_size = ToPixels(kIconSize, dpi);
        const HICON icon = line.open ? open_icon_ : closed_icon_;
        if (icon != nullptr) DrawIconEx(dc, left, r.top, icon, icon_size, icon_size, 0, nullptr, DI_NORMAL);

        const std::wstring text = Wide(line.text);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        const int text_left = left + icon_size + ToPixels(kTextGap, dpi);
        // The box is 4 units wider than the text, which is centred in it, so the highlight shows
        // about 2 on each side and leaves the icon uncovered.
        RECT text_box{text_left, r.top, text_left + size.cx + ToPixels(4, dpi), r.bottom};
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        if (selected) FillRect(dc, &text_box, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &text_box,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &text_box);
    }

    HICON open_icon_;
    HICON closed_icon_;
    std::vector<FolderLine> lines_;
};

}  // namespace

std::unique_ptr<FolderListPeer> NewFolderListPeer(ContainerPeer& parent) {
    return std::make_unique<FolderList>(parent);
}

}  // namespace velkoran
