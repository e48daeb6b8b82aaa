// The start-path window's drive selector: a drop-down list on the system's COMBOBOX
// class.
#include "design_font.h"
#include "native_text.h"
#include "native_widget.h"
#include "peers/drive_selector_peer.h"

namespace velkoran {

namespace {

// How far the list drops below the selection field.
constexpr int kDroppedHeight = 200;
// The selection field's frame above and below the item.
constexpr int kFieldFrame = 6;

class DriveSelector : public WindowedOn<DriveSelectorPeer> {
public:
    explicit DriveSelector(ContainerPeer& parent) {
        Attach(CreateChild(parent, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP));
    }

    // The window's height is the field's; the height a combo box is given also holds its
    // dropped list. The field is sized after the move, which would size it anew from the
    // font.
    void SetBounds(const TRect& bounds) override {
        design_ = bounds;
        Place(DpiOf(Handle()));
    }
    TRect Bounds() const override { return design_ ? *design_ : DesignBounds(); }
    void OnDpiChanged(UINT dpi) override {
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(DesignFont(dpi)), TRUE);
        if (design_) Place(dpi);
    }

    void SetItems(const std::vector<std::u16string>& items) override {
        SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
        for (const std::u16string& item : items) {
            const std::wstring text = Wide(item);
            SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        shown_index_ = -1;
    }
    int CurrentIndex() const override { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }
    void SetCurrentIndex(int index) override {
        SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        shown_index_ = CurrentIndex();
    }

protected:
    std::optional<LRESULT> OnOwnNotice(UINT message, WPARAM wparam, LPARAM) override {
        if (message != WM_COMMAND || HIWORD(wparam) != CBN_SELCHANGE) return std::nullopt;
        // Picking the item already shown is no change.
        const int index = CurrentIndex();
        if (index != shown_index_) {
            shown_index_ = index;
            if (on_user_changed) on_user_changed();
        }
        return 0;
    }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
        // Alt+F4 closes the window, whatever the focus: some combo boxes take it for F4,
        // which drops their list.
        if (message == WM_SYSKEYDOWN && wparam == VK_F4) return DefWindowProcW(Handle(), message, wparam, lparam);
        if (message == kFormShownMessage && !shown_before_) {
            shown_before_ = true;
            if (on_first_shown) on_first_shown();
            return 0;
        }
        return std::nullopt;
    }

private:
    void Place(UINT dpi) {
        const TRect pixels = ToPixels(*design_, dpi);
        MoveInParent(Handle(), {pixels.left, pixels.top, pixels.width, pixels.height + ToPixels(kDroppedHeight, dpi)});
        const int frame = ToPixels(kFieldFrame, dpi);
        SetFieldHeight(pixels.height - frame);
        // The frame's own height depends on the system's look.
        const int field = BoundsInParent(Handle()).height;
        if (field != pixels.height) SetFieldHeight(pixels.height - frame + pixels.height - field);
    }

    void SetFieldHeight(int item_height) {
        SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item_height);
    }

    std::optional<TRect> design_;
    int shown_index_ = -1;
    bool shown_before_ = false;
};

}  // namespace

std::unique_ptr<DriveSelectorPeer> NewDriveSelectorPeer(ContainerPeer& parent) {
    return std::make_unique<DriveSelector>(parent);
}

}  // namespace velkoran
