// The Win32 memo as a screen reader on Windows finds it: through oleacc's
// AccessibleObjectFromWindow an object of the text role holding the memo's text, and the
// system caret, hidden, where the memo's caret stands, followed by the reader's events.
#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/application.h"
#include "controls/form.h"
#include "controls/memo.h"
#include "controls_testing/user.h"
#include "peer_of.h"
#include "win32/memo_view.h"

namespace velkoran {
namespace {

class WindowSystem : public ::testing::Environment {
public:
    void SetUp() override {
        Application->Initialize();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    }
    void TearDown() override {
        CoUninitialize();
        seam::ShutDownWindowSystem();
    }
};

const bool kWindowSystem = (::testing::AddGlobalTestEnvironment(new WindowSystem), true);

VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// What a reader asks of the memo's window.
struct Read {
    LONG role = 0;
    std::wstring name;
    std::wstring value;
    LONG state = 0;
};

Read ReadThroughOleacc(HWND window) {
    Read read;
    IAccessible* object = nullptr;
    EXPECT_EQ(
        AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object)),
        S_OK);
    if (object == nullptr) return read;
    VARIANT answer;
    VariantInit(&answer);
    if (object->get_accRole(Self(), &answer) == S_OK && answer.vt == VT_I4) read.role = answer.lVal;
    VariantInit(&answer);
    if (object->get_accState(Self(), &answer) == S_OK && answer.vt == VT_I4) read.state = answer.lVal;
    BSTR text = nullptr;
    if (object->get_accName(Self(), &text) == S_OK && text != nullptr) read.name.assign(text, SysStringLen(text));
    SysFreeString(text);
    text = nullptr;
    if (object->get_accValue(Self(), &text) == S_OK && text != nullptr) read.value.assign(text, SysStringLen(text));
    SysFreeString(text);
    object->Release();
    return read;
}

// The events raised for the memo's window, while a reader's hook listens in this process.
std::vector<std::pair<DWORD, LONG>>* heard = nullptr;
HWND heard_window = nullptr;

void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (heard != nullptr && window == heard_window) heard->emplace_back(event, object);
}

class Win32MemoAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        memo = new TMemo(&form);
        memo->SetBounds(0, 0, 300, 200);
        form.SetClientSize(300, 200);
        form.Show();
        window = HandleOf(PeerOf<MemoPeer>(*memo));
        SetFocus(window);
    }
    void Add(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) memo->Lines().Add(line);
        FlushPendingMemoLines();
    }
    void Key(WPARAM key) {
        SendMessageW(window, WM_KEYDOWN, key, 1);
        SendMessageW(window, WM_KEYUP, key, 0xC0000001);
    }
    MemoRect CaretInView() {
        MemoEditor& editor = dynamic_cast<MemoView&>(PeerOf<MemoPeer>(*memo)).Editor();
        return editor.RectOf(editor.Caret());
    }
    // The system caret as a reader or magnifier finds it: the thread's caret window and
    // rectangle, and GetCaretPos.
    void ExpectSystemCaretAt(MemoRect rect) {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
        EXPECT_EQ(info.hwndCaret, window);
        EXPECT_EQ(info.rcCaret.left, rect.left);
        EXPECT_EQ(info.rcCaret.top, rect.top);
        EXPECT_EQ(info.rcCaret.bottom, rect.bottom);
        POINT at{};
        ASSERT_TRUE(GetCaretPos(&at));
        EXPECT_EQ(at.x, rect.left);
        EXPECT_EQ(at.y, rect.top);
    }

    TForm form;
    TMemo* memo = nullptr;
    HWND window = nullptr;
};

TEST_F(Win32MemoAccessibleTest, AReaderFindsAnEditableTextWithTheMemosText) {
    Add({"first line", "\xC2\xE5\xF0\xF1\xE8\xFF 2.0"});  // "Версия 2.0" in Windows-1251
    const Read read = ReadThroughOleacc(window);
    EXPECT_EQ(read.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(read.name, L"Report");
    EXPECT_EQ(read.value, L"first line\r\n\u0412\u0435\u0440\u0441\u0438\u044F 2.0");
    EXPECT_EQ(read.state & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY),
              STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);

    SetFocus(nullptr);
    EXPECT_EQ(ReadThroughOleacc(window).state & STATE_SYSTEM_FOCUSED, 0);
    SetFocus(window);
    Key(VK_END);
    SendMessageW(window, WM_CHAR, L'!', 1);
    EXPECT_EQ(ReadThroughOleacc(window).value, L"first line!\r\n\u0412\u0435\u0440\u0441\u0438\u044F 2.0");
}

// The view draws its own caret; the system's, never shown, follows it for readers and
// magnifiers, and goes with the focus.
TEST_F(Win32MemoAccessibleTest, TheSystemCaretStandsWhereTheMemosCaretIs) {
    Add({"abc", "defgh"});
    ExpectSystemCaretAt(CaretInView());
    Key(VK_DOWN);
    Key(VK_END);
    const MemoRect end_of_second = CaretInView();
    EXPECT_GT(end_of_second.left, MemoEditor::kMargin);
    EXPECT_GT(end_of_second.top, MemoEditor::kMargin);
    ExpectSystemCaretAt(end_of_second);

    SetFocus(nullptr);
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
    EXPECT_EQ(info.hwndCaret, nullptr);
    SetFocus(window);
    ExpectSystemCaretAt(end_of_second);
}

// One value change per batch however many lines it brings, and per edit; the caret's
// moves as location changes of the caret.
TEST_F(Win32MemoAccessibleTest, AReaderHearsOfEachBatchEditAndCaretMove) {
    std::vector<std::pair<DWORD, LONG>> events;
    heard = &events;
    heard_window = window;
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, Hear,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    std::vector<std::string> lines(300, "line");
    Add(lines);
    Key(VK_END);
    SendMessageW(window, WM_CHAR, L'x', 1);
    // Out-of-context events come through the thread's message queue.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    UnhookWinEvent(hook);
    heard = nullptr;

    const auto count = [&](DWORD event, LONG object) {
        return std::count(events.begin(), events.end(), std::pair<DWORD, LONG>{event, object});
    };
    EXPECT_EQ(count(EVENT_OBJECT_VALUECHANGE, OBJID_CLIENT), 2);
    EXPECT_GE(count(EVENT_OBJECT_LOCATIONCHANGE, OBJID_CARET), 2);
}

}  // namespace
}  // namespace velkoran
