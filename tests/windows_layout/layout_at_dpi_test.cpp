// The three windows as the system shows them at the desktop's DPI (run.sh runs this at 96,
// 120 and 144 and names the DPI in VELKORAN_TEST_DPI): the 96-DPI layout's sizes scaled,
// every control inside its parent, no caption cut, the design font at that DPI; the same
// after the system moves the main window to a monitor of another DPI; and the completion
// message no wider than half the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "controls/application.h"
#include "support/temp_tree.h"
#include "support/window_session.h"

namespace velkoran::fixtures {

namespace {

UINT DpiOf(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpi_for_window = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpi_for_window != nullptr) return dpi_for_window(window);
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

int Scaled(int design, UINT dpi) { return MulDiv(design, static_cast<int>(dpi), 96); }

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// `text` as `control` draws it, in its font: its width to the last letter's ink and a
// line's height.
SIZE ExtentIn(HWND control, const std::wstring& text) {
    const HDC dc = GetDC(control);
    const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ABC last{};
    if (!text.empty() && GetCharABCWidthsW(dc, text.back(), text.back(), &last) != 0 && last.abcC < 0)
        size.cx -= last.abcC;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(control, dc);
    return {size.cx, metrics.tmHeight};
}

RECT ClientOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> ChildrenOf(HWND window) {
    std::vector<HWND> children;
    EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

// What a control needs beside its caption's text: a check box's or radio button's mark
// and the gap after it, a group box's frame on either side of its caption, a push
// button's edges.
int RoomBesideText(HWND control, UINT dpi) {
    if (ClassOf(control) != L"Button") return 0;
    switch (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) {
        case BS_GROUPBOX: return Scaled(16, dpi);
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return Scaled(13 + 4, dpi);
        default: return Scaled(4, dpi);
    }
}

// Every control of `window` lies inside its parent's client area, its caption whole, in
// the design font at `dpi`.
void ExpectLaidOutAt(HWND window, UINT dpi) {
    for (const HWND control : ChildrenOf(window)) {
        const std::wstring name = ClassOf(control) + L" \"" + TextOf(control) + L"\"";
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        RECT box{};
        GetWindowRect(control, &box);
        MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&box), 2);
        const RECT parent = ClientOf(GetParent(control));
        EXPECT_GE(box.left, 0);
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.right, parent.right);
        EXPECT_LE(box.bottom, parent.bottom);

        // Controls that draw text keep the font they were given; the memo, which draws its
        // own, as much as the system's controls.
        LOGFONTW font{};
        const auto given = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        if (ClassOf(control) == L"VelkoranMemo") {
            EXPECT_NE(given, nullptr);
        }
        if (given != nullptr) {
            GetObjectW(given, sizeof font, &font);
            EXPECT_EQ(font.lfHeight, -Scaled(11, dpi));
        }

        const std::wstring text = TextOf(control);
        if (text.empty() || ClassOf(control) == L"Edit") continue;
        const SIZE extent = ExtentIn(control, text);
        const RECT client = ClientOf(control);
        EXPECT_LE(extent.cx + RoomBesideText(control, dpi), client.right);
        EXPECT_LE(extent.cy, client.bottom);
    }
}

struct Layout {
    const wchar_t* caption;
    int client_width;
    int client_height;
};

const Layout kWindows[] = {
    {L"VELKORAN", 713, 740},
    {L"стартовый путь", 193, 249},
    {L"О программе", 481, 273},
};

class LayoutAtDpiTest : public ::testing::Test {
protected:
    LayoutAtDpiTest() : program_(start_.Root(), home_.Root()) {}

    // The main window, its DPI and its frame as the session showed it.
    void SetUp() override {
        main_ = FindWindowW(L"VelkoranForm", L"VELKORAN");
        ASSERT_NE(main_, nullptr);
        dpi_ = DpiOf(main_);
        GetWindowRect(main_, &frame_);
    }

    TempTree home_;
    TempTree start_;
    WindowSession program_;
    HWND main_ = nullptr;
    UINT dpi_ = 96;
    RECT frame_{};
};

TEST_F(LayoutAtDpiTest, EachWindowIsTheLayoutScaled) {
    const char* asked = std::getenv("VELKORAN_TEST_DPI");
    for (const Layout& layout : kWindows) {
        const HWND window = FindWindowW(L"VelkoranForm", layout.caption);
        ASSERT_NE(window, nullptr);
        const UINT dpi = DpiOf(window);
        if (asked != nullptr) {
            EXPECT_EQ(dpi, static_cast<UINT>(std::atoi(asked)));
        }
        const RECT client = ClientOf(window);
        EXPECT_EQ(client.right, Scaled(layout.client_width, dpi));
        EXPECT_EQ(client.bottom, Scaled(layout.client_height, dpi));
        ExpectLaidOutAt(window, dpi);
    }
}

// Moved to a monitor of 1.5 times the DPI, and back: the controls follow.
TEST_F(LayoutAtDpiTest, TheMainWindowFollowsANewDpi) {
    const HWND window = main_;
    const UINT dpi = dpi_;
    const RECT frame = frame_;
    for (const UINT next : {dpi * 3 / 2, dpi}) {
        SCOPED_TRACE(next);
        RECT proposed = frame;
        proposed.right = frame.left + MulDiv(frame.right - frame.left, static_cast<int>(next), static_cast<int>(dpi));
        proposed.bottom = frame.top + MulDiv(frame.bottom - frame.top, static_cast<int>(next), static_cast<int>(dpi));
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(next, next), reinterpret_cast<LPARAM>(&proposed));
        ExpectLaidOutAt(window, next);
        const std::vector<HWND> controls = ChildrenOf(window);
        const auto is_memo = [](HWND control) { return ClassOf(control) == L"VelkoranMemo"; };
        EXPECT_EQ(std::count_if(controls.begin(), controls.end(), is_memo), 1);
        const HWND scan = FindWindowExW(window, nullptr, L"Button", L"SCAN");
        ASSERT_NE(scan, nullptr);
        const RECT button = ClientOf(scan);
        EXPECT_EQ(button.right, Scaled(75, next));
        EXPECT_EQ(button.bottom, Scaled(25, next));
    }
}

// Where a control lies among its siblings, from the top: 0 for the one over all others.
int StackPlace(HWND control) {
    int place = 0;
    for (HWND above = GetWindow(control, GW_HWNDPREV); above != nullptr; above = GetWindow(above, GW_HWNDPREV)) ++place;
    return place;
}

// Narrowed to 401 pixels, the log's group boxes, which keep to the right end, cover the log
// switch instead of it cutting through their frames; widened again, all is in place.
TEST_F(LayoutAtDpiTest, ANarrowWindowStacksControlsInTheOrderTheyWereMade) {
    const HWND window = main_;
    const UINT dpi = dpi_;
    const RECT frame = frame_;
    SetWindowPos(window, nullptr, 0, 0, Scaled(401, dpi), frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
    const HWND log = FindWindowExW(window, nullptr, L"Button", L"LOG");
    ASSERT_NE(log, nullptr);
    const HWND log_switch = FindWindowExW(log, nullptr, L"Button", L"ENABLE");
    ASSERT_NE(log_switch, nullptr);
    // Docked in whole design units: at 144 DPI a unit is 1.5 pixels.
    EXPECT_NEAR(ClientOf(log).right, ClientOf(window).right, 1);
    for (const wchar_t* box : {L"Сохранить", L"Запись"}) {
        const HWND group = FindWindowExW(log, nullptr, L"Button", box);
        ASSERT_NE(group, nullptr);
        EXPECT_LT(StackPlace(group), StackPlace(log_switch));
    }
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
    ExpectLaidOutAt(window, dpi);
}

// Closes the program's message box once it shows, noting the lines its text was drawn in.
std::vector<std::wstring>* shown_lines = nullptr;
std::vector<int>* shown_widths = nullptr;

void CALLBACK ReadAndCloseMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    HWND box = nullptr;
    for (const HWND window : windows)
        if (ClassOf(window) == L"#32770" && IsWindowVisible(window)) box = window;
    if (box == nullptr) return;
    KillTimer(nullptr, timer);
    for (const HWND control : ChildrenOf(box)) {
        const std::wstring text = TextOf(control);
        if (ClassOf(control) != L"Static" || text.find(L"ГОТОВА") == std::wstring::npos) continue;
        std::size_t at = 0;
        while (at <= text.size()) {
            const std::size_t end = std::min(text.find(L'\n', at), text.size());
            std::wstring line = text.substr(at, end - at);
            if (!line.empty() && line.back() == L'\r') line.pop_back();
            shown_lines->push_back(line);
            shown_widths->push_back(ExtentIn(control, line).cx);
            at = end + 1;
        }
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(LayoutAtDpiTest, TheCompletionMessageIsAtMostHalfTheScreenWide) {
    std::vector<std::wstring> lines;
    std::vector<int> widths;
    shown_lines = &lines;
    shown_widths = &widths;
    SetTimer(nullptr, 0, 100, ReadAndCloseMessageBox);
    ShowMessage("_             \xC3\xCE\xD2\xCE\xC2\xC0!!!!!!               _");
    ASSERT_FALSE(lines.empty());
    std::wstring words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(std::string(lines[i].begin(), lines[i].end()));
        EXPECT_LE(widths[i], GetSystemMetrics(SM_CXSCREEN) / 2);
        words += lines[i] + L" ";
    }
    EXPECT_NE(words.find(L"_"), std::wstring::npos);
    EXPECT_NE(words.find(L"ГОТОВА!!!!!!"), std::wstring::npos);
    EXPECT_EQ(words.rfind(L"_"), words.size() - 2);
}

}  // namespace

}  // namespace velkoran::fixtures
