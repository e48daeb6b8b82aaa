// The Win32 memo as the system drives it: real window messages for keys, characters,
// the mouse and the context menu, and the system's clipboard.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "controls/application.h"
#include "controls/form.h"
#include "controls/memo.h"
#include "controls_testing/user.h"
#include "peer_of.h"
#include "win32/design_font.h"
#include "win32/memo_view.h"

namespace velkoran {
namespace {

// The test program's global environment: gtest runs SetUp once before the first test and TearDown
// once after the last, so every fixture's form is made and gone while the window system is up.
class WindowSystem : public ::testing::Environment {
public:
    void SetUp() override { Application->Initialize(); }
    void TearDown() override { seam::ShutDownWindowSystem(); }
};

// The environment has to be registered before the tests start, so it is done while statics are
// initialised; the comma expression only gives that call a variable to hang on. gtest takes
// ownership of the pointer and deletes it.
const bool kWindowSystem = (::testing::AddGlobalTestEnvironment(new WindowSystem), true);

// What the context menu showed, each entry's text and whether it could be chosen, and the
// key that then chose one.
struct MenuSeen {
    // Each entry ends in "+" if it could be chosen and "-" if it was grayed, as in
    // "Cu&t\tCtrl+X+".
    std::vector<std::wstring> entries;
    WPARAM key = VK_ESCAPE;
};
// A timer callback carries no pointer of the caller's, so ReadMenu finds its record here. It must
// be set before the timer starts and stay valid until the menu has closed.
MenuSeen* menu_seen = nullptr;

// Runs from a timer because the test's own thread is held in the menu's modal loop, which still
// dispatches timer messages. It reads the open menu into `menu_seen`, then posts the key that ends
// the loop.
void CALLBACK ReadMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    // "#32768" is the system's window class for popup menus. While none is open the timer is left
    // running, and the next tick looks again.
    const HWND popup = FindWindowW(L"#32768", nullptr);
    if (popup == nullptr) return;
    KillTimer(nullptr, timer);
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        // Separators have no text and are left out of the record.
        if (text[0] == L'\0') continue;
        const bool grayed = (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
        menu_seen->entries.push_back(std::wstring(text) + (grayed ? L"-" : L"+"));
    }
    // Escape is a key press, while a letter picks an entry by its mnemonic and so goes as a
    // character. Posting lets this callback return before the menu's loop acts on it.
    PostMessageW(popup, menu_seen->key == VK_ESCAPE ? WM_KEYDOWN : WM_CHAR, menu_seen->key, 0);
}

class Win32MemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        memo = new TMemo(&form);
        memo->SetBounds(0, 0, 300, 200);
        form.SetClientSize(300, 200);
        form.Show();
        window = HandleOf(PeerOf<MemoPeer>(*memo));
        SetFocus(window);
        // Starts with no key held, so that a modifier left down earlier cannot turn a plain key
        // into a shortcut.
        Hold({});
    }
    void TearDown() override { Hold({}); }

    void Add(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) memo->Lines().Add(line);
        FlushPendingMemoLines();
    }
    // The lines as the document holds them, without line breaks. The cast to a reference throws if
    // the memo's lines are not a MemoDocument.
    std::vector<std::u16string> Lines() const {
        const auto& document = dynamic_cast<const MemoDocument&>(memo->Lines());
        std::vector<std::u16string> lines;
        for (int i = 0; i < document.Count(); ++i) lines.push_back(document.LineText(i));
        return lines;
    }
    std::u16string Selected() const { return dynamic_cast<const MemoDocument&>(memo->Lines()).SelectedText(); }

    // The modifier keys down, as the thread's key state says.
    static void Hold(std::initializer_list<int> keys) {
        BYTE state[256] = {};
        for (const int key : keys) state[key] = 0x80;
        SetKeyboardState(state);
    }
    void Key(WPARAM key, std::initializer_list<int> held = {}) {
        Hold(held);
        SendMessageW(window, WM_KEYDOWN, key, 1);
        SendMessageW(window, WM_KEYUP, key, 0xC0000001);
        Hold({});
    }
    void Type(const std::wstring& text) {
        for (const wchar_t c : text) SendMessageW(window, WM_CHAR, c, 1);
    }
    // The middle of the row of `line`, `x` pixels into it.
    LPARAM At(int line, int x) const {
        const auto& view = dynamic_cast<MemoView&>(PeerOf<MemoPeer>(*memo));
        const int pitch = [&] {
            const MemoRect rect = const_cast<MemoView&>(view).Editor().RectOf({line, 0});
            return rect.bottom - rect.top;
        }();
        return MAKELPARAM(MemoEditor::kMargin + x, MemoEditor::kMargin + line * pitch + pitch / 2);
    }
    MemoEditor& Editor() const { return dynamic_cast<MemoView&>(PeerOf<MemoPeer>(*memo)).Editor(); }
    // What a scroll bar shows: its range, page and position.
    SCROLLINFO Bar(int bar) const {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(window, bar, &info);
        return info;
    }
    // The horizontal scroll bar's range: the widest line measured, margins included.
    int ScrollWidth() const { return Bar(SB_HORZ).nMax + 1; }
    static std::wstring ClipboardText() {
        std::wstring text;
        if (!OpenClipboard(nullptr)) return text;
        if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(memory));
            GlobalUnlock(memory);
        }
        CloseClipboard();
        return text;
    }
    static void SetClipboard(const std::wstring& text) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }

    TForm form;
    TMemo* memo = nullptr;
    HWND window = nullptr;
};

TEST_F(Win32MemoTest, KeysAndCharactersEditTheText) {
    Add({"hello world", "second"});
    Key(VK_END);
    Type(L"!");
    Key(VK_RETURN);
    Type(L"\u0436\xD83D\xDE00");
    // One Backspace must take both surrogates of the emoji, leaving only the letter before it.
    Key(VK_BACK);
    Key(VK_DOWN);
    Key(VK_HOME, {VK_CONTROL});
    // Selects "hello " with its trailing space, which Delete then removes.
    Key(VK_RIGHT, {VK_CONTROL, VK_SHIFT});
    Key(VK_DELETE);
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"world!", u"\u0436", u"second"}));
    // The first undo brings back "hello ", the second the emoji.
    Key('Z', {VK_CONTROL});
    Key('Z', {VK_CONTROL});
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"hello world!", u"\u0436\U0001F600", u"second"}));
    // Redo takes the emoji out again; then everything is selected and replaced by the one typed
    // letter.
    Key('Y', {VK_CONTROL});
    Key('A', {VK_CONTROL});
    Type(L"x");
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"x"}));
}

TEST_F(Win32MemoTest, TheMouseClicksDragsAndDoubleClicks) {
    Add({"alpha beta", "gamma"});
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(0, 1));
    SendMessageW(window, WM_LBUTTONUP, 0, At(0, 1));
    // The system sends a double click in place of the second press, so the sequence is down, up,
    // double click, up.
    SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, At(0, 40));
    SendMessageW(window, WM_LBUTTONUP, 0, At(0, 40));
    EXPECT_EQ(Selected(), u"beta");
    // A further press at the same place counts as a third click and takes the whole line with its
    // line break.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(0, 40));
    SendMessageW(window, WM_LBUTTONUP, 0, At(0, 40));
    EXPECT_EQ(Selected(), u"alpha beta\n");

    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(0, 0));
    // The point lies to the right of "gamma", so the selection runs to that line's end.
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, At(1, 200));
    SendMessageW(window, WM_LBUTTONUP, 0, At(1, 200));
    EXPECT_EQ(Selected(), u"alpha beta\ngamma");
    // With the button up, a move must leave the selection alone.
    SendMessageW(window, WM_MOUSEMOVE, 0, At(0, 0));
    EXPECT_EQ(Selected(), u"alpha beta\ngamma");
}

TEST_F(Win32MemoTest, TheClipboardTakesAndGivesLinesEndedByCrLf) {
    Add({"first", "second"});
    Key(VK_END, {VK_CONTROL, VK_SHIFT});
    Key('C', {VK_CONTROL});
    EXPECT_EQ(ClipboardText(), L"first\r\nsecond");
    // A lone carriage return must break a line just as CR LF does, so this pastes as three lines
    // over the selected text.
    SetClipboard(L"a\r\nb\rc");
    Key('V', {VK_CONTROL});
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    Key(VK_HOME, {VK_CONTROL, VK_SHIFT});
    Key(VK_DELETE, {VK_SHIFT});
    EXPECT_EQ(ClipboardText(), L"a\r\nb\r\nc");
    // Cutting everything leaves no lines at all, not one empty line.
    EXPECT_EQ(Lines(), std::vector<std::u16string>{});
}

// Another program holding the clipboard open: a cut that cannot reach it erases nothing,
// and one made while it lets go briefly waits for it.
TEST_F(Win32MemoTest, ACutWaitsForTheClipboardAndNeverLosesTheText) {
    Add({"kept"});
    Key('A', {VK_CONTROL});
    const auto held_for = [](DWORD milliseconds) {
        const HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        std::thread holder([=] {
            OpenClipboard(nullptr);
            SetEvent(opened);
            Sleep(milliseconds);
            CloseClipboard();
        });
        WaitForSingleObject(opened, INFINITE);
        CloseHandle(opened);
        return holder;
    };
    std::thread holder = held_for(1000);
    Key('X', {VK_CONTROL});
    EXPECT_EQ(Lines(), std::vector<std::u16string>{u"kept"});
    holder.join();

    holder = held_for(30);
    Key('X', {VK_CONTROL});
    holder.join();
    EXPECT_EQ(Lines(), std::vector<std::u16string>{});
    EXPECT_EQ(ClipboardText(), L"kept");
}

// The font the window is given for its DPI, twice the design size and back: the memo
// answers it, and lines, their places and the widest line are measured in it.
TEST_F(Win32MemoTest, LinesAreMeasuredInTheFontTheWindowIsGiven) {
    // Eighty wide letters exceed the 300-pixel client width, so the scroll range reflects the text
    // and not the window.
    Add({"short", std::string(80, 'W')});
    UpdateWindow(window);
    // Row height, the width of "short" (position 5 is its end) and the width of the widest line.
    const auto measures = [&] {
        const MemoRect place = Editor().RectOf({0, 5});
        return std::array{place.bottom - place.top, place.left - MemoEditor::kMargin,
                          ScrollWidth() - 2 * MemoEditor::kMargin};
    };
    const std::array design = measures();
    EXPECT_GT(design[2], 300);
    for (const UINT dpi : {2 * kDesignDpi, kDesignDpi}) {
        SCOPED_TRACE(dpi);
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(DesignFont(dpi)), TRUE);
        // Comparing handles works only if DesignFont gives the same font each time it is asked for
        // a DPI.
        EXPECT_EQ(SendMessageW(window, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(DesignFont(dpi)));
        const std::array scaled = measures();
        for (std::size_t i = 0; i < scaled.size(); ++i) {
            // Another face draws at other sizes than the design's: about, not exactly, twice.
            if (dpi == kDesignDpi)
                EXPECT_EQ(scaled[i], design[i]) << i;
            else
                EXPECT_GE(scaled[i], design[i] * 3 / 2) << i;
        }
    }
}

// The window's pixels, row by row, as it shows them.
std::vector<std::uint32_t> Pixels(HWND window, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const HDC screen = GetDC(window);
    const HDC copy = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ before = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    SelectObject(copy, before);
    GetDIBits(copy, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return pixels;
}

// A path in Chinese, on a Russian system too, where the memo's font is a Cyrillic one
// without a single Chinese letter: each letter is drawn from a font that has it, so two
// letters differ from each other and from the box of a letter that no font has (U+9FEF).
TEST_F(Win32MemoTest, ChineseLettersAreDrawnFromAFontThatHasThem) {
    // U+4E2D, U+6587 and U+9FEF, as paths are kept on Windows: in UTF-8.
    const std::array<std::string, 3> letters{"\xE4\xB8\xAD", "\xE6\x96\x87", "\xE9\xBF\xAF"};
    // The caret stays on the first line, which shows nothing else.
    memo->Lines().Add(" ");
    for (const std::string& letter : letters) memo->Lines().Add(PathText{"C:\\fw\\" + letter + ".bin"});
    FlushPendingMemoLines();
    ASSERT_EQ(Editor().Document().LineCount(), 4);
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    RECT client{};
    GetClientRect(window, &client);
    const std::vector<std::uint32_t> pixels = Pixels(window, client.right, client.bottom);
    const auto row_of = [&](int line) {
        const MemoRect place = Editor().RectOf({line, 0});
        return std::vector<std::uint32_t>(pixels.begin() + place.top * client.right,
                                          pixels.begin() + place.bottom * client.right);
    };
    const std::array rows{row_of(1), row_of(2), row_of(3)};
    EXPECT_NE(rows[0], rows[1]) << "two Chinese letters drawn alike";
    EXPECT_NE(rows[0], rows[2]) << "a Chinese letter drawn as the missing letter's box";
    EXPECT_NE(rows[1], rows[2]) << "a Chinese letter drawn as the missing letter's box";
}

// Cyrillic, the program's own letters (its no-data text among them): each letter takes the
// place the window's font draws it in, on a Russian system too, so that letters never
// overlap and a click lands on the letter under it.
TEST_F(Win32MemoTest, CyrillicLettersTakeThePlacesTheirFontDrawsThemIn) {
    const std::wstring line = L"\u0434\u0430\u043D\u043D\u044B\u0445 \u043D\u0435\u0442 \u0416\u0436";
    memo->Lines().Add(
        PathText{"\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD1\x85 \xD0\xBD\xD0\xB5\xD1\x82 "
                 "\xD0\x96\xD0\xB6"});
    FlushPendingMemoLines();
    const HDC dc = GetDC(window);
    const auto old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    std::vector<int> ends(line.size());
    SIZE size{};
    GetTextExtentExPointW(dc, line.c_str(), static_cast<int>(line.size()), 0, nullptr, ends.data(), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    for (int column = 1; column <= static_cast<int>(line.size()); ++column) {
        const int x = Editor().RectOf({0, column}).left - MemoEditor::kMargin;
        EXPECT_NEAR(x, ends[static_cast<std::size_t>(column) - 1], 1) << column;
    }
}

// A bar is set only when its own range moved: whichever bar moved last, both show the view.
TEST_F(Win32MemoTest, BothScrollBarsFollowTheViewWhicheverMoved) {
    const std::string wide(80, 'W');
    const struct {
        const char* step;
        std::function<void()> act;
        bool wide_range;
        bool sideways;
    } steps[] = {
        {"lines beyond the view", [&] { Add(std::vector<std::string>(40, "short")); }, false, false},
        {"a wide line", [&] { Add({wide}); }, true, false},
        {"sideways", [&] { SendMessageW(window, WM_HSCROLL, SB_LINEDOWN, 0); }, true, true},
        {"to the top", [&] { SendMessageW(window, WM_VSCROLL, SB_TOP, 0); }, true, true},
        {"down again", [&] { SendMessageW(window, WM_VSCROLL, SB_LINEDOWN, 0); }, true, true},
        {"cleared",
         [&] {
             memo->Lines().Clear();
             Add({"short"});
         },
         false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        UpdateWindow(window);
        EXPECT_EQ(Bar(SB_VERT).nMax + 1, Editor().Document().LineCount());
        EXPECT_EQ(Bar(SB_VERT).nPos, Editor().TopLine());
        EXPECT_EQ(Bar(SB_HORZ).nPos, Editor().Left());
        EXPECT_EQ(ScrollWidth() > 300, step.wide_range) << ScrollWidth();
        EXPECT_EQ(Editor().Left() > 0, step.sideways);
    }
}

TEST_F(Win32MemoTest, TheContextMenuOffersTheEditingCommands) {
    Add({"alpha"});
    Key(VK_END, {VK_SHIFT});
    SetClipboard(L"x");
    MenuSeen seen{{}, 'c'};
    menu_seen = &seen;
    SetTimer(nullptr, 0, 50, ReadMenu);
    SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(-1, -1));
    EXPECT_EQ(seen.entries,
              (std::vector<std::wstring>{L"&Undo\tCtrl+Z-", L"&Redo\tCtrl+Y-", L"Cu&t\tCtrl+X+", L"&Copy\tCtrl+C+",
                                         L"&Paste\tCtrl+V+", L"Delete+", L"Select All\tCtrl+A+"}));
    EXPECT_EQ(ClipboardText(), L"alpha");
    menu_seen = nullptr;
}

}  // namespace
}  // namespace velkoran
