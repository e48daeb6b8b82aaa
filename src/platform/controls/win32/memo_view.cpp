/*
 * Turns the memo window's messages into calls on the editor, and does for the editor what needs
 * the system: measuring lines, drawing, timers and scroll bars. A message goes to the
 * accessibility part first and is handled here only if no answer comes back. One memory device
 * context serves for both measuring and drawing, so its font, the row pitch and the measured lines
 * have to change together. Its bitmap follows the window's size, and each painting fills it before
 * copying it to the screen.
 */
#include "memo_view.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "controls/memo_words.h"
#include "design_font.h"
#include "window_classes.h"

namespace velkoran {

namespace {

// The lines measured at most: a few screens, so scrolling back and forth finds them.
constexpr std::size_t kMeasuredLines = 512;

// The distance from one row to the next: a height of 16 with an external leading of 1 gives 17.
// The lower limit keeps a row from having no height.
int FontPitch(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
}

SCROLLINFO ScrollInfo(UINT mask) {
    SCROLLINFO info{};
    // The scroll bar calls need the structure's size filled in.
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

RECT ClientRect(HWND handle) {
    RECT client{};
    GetClientRect(handle, &client);
    return client;
}

// A window's timer needs an id other than zero, so a timer whose value is 0 gets id 1. WM_TIMER is
// matched through this same function.
UINT_PTR TimerId(MemoTimer timer) { return static_cast<UINT_PTR>(timer) + 1; }

}  // namespace

MemoView::MemoView(ContainerPeer& parent, MemoDocument& document)
    : document_(document), drawing_dc_(CreateCompatibleDC(nullptr)), pitch_(0), editor_(document, *this) {
    // Until the window is made and given the font for its DPI.
    SelectObject(drawing_dc_, DesignFont());
    pitch_ = FontPitch(drawing_dc_);
    Attach(CreateChild(parent, kMemoClass, WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE));
    // Needs the window's handle, so it comes after Attach. Messages sent before this find it
    // empty, which is why SetFont and OnMessage test for it.
    accessibility_.emplace(Handle(), editor_);
    Resized();
}

MemoView::~MemoView() {
    // Measured lines may hold shapings made for the drawing context, so they go before it does.
    measured_.clear();
    DeleteDC(drawing_dc_);
    // A bitmap cannot be deleted while a context has it selected, so it goes after the context.
    if (back_buffer_ != nullptr) DeleteObject(back_buffer_);
}

void MemoView::SetFont(HFONT font, bool redraw) {
    font_ = font;
    // WM_SETFONT with a null font means the system font. `font_` stays null then, and WM_GETFONT
    // returns just that.
    SelectObject(drawing_dc_, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    pitch_ = FontPitch(drawing_dc_);
    // Every line measured so far was measured in the old font; the editor drops them and
    // the widest line with them, which the next painting measures again.
    editor_.FontChanged();
    // Comes after the new pitch and the editor's own update, since the system caret takes its
    // height from the editor's caret rectangle.
    if (accessibility_) accessibility_->LineHeightChanged();
    if (redraw) UpdateWindow(Handle());
}

void MemoView::Resized() {
    const RECT client = ClientRect(Handle());
    const HDC screen = GetDC(Handle());
    // Made to match the window's context, because a new memory context holds a monochrome bitmap.
    // The minimum of 1 covers a client area with no width or height.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max(1L, client.right), std::max(1L, client.bottom));
    ReleaseDC(Handle(), screen);
    // Selecting the new bitmap frees the old one from the context; only then can the old one be
    // deleted.
    SelectObject(drawing_dc_, bitmap);
    if (back_buffer_ != nullptr) DeleteObject(back_buffer_);
    back_buffer_ = bitmap;
    editor_.Resized();
}

// The reference holds only until the cache is next cleared, which a later call for another line
// may do, so finish with one line before asking for the next.
const MemoLineMetrics& MemoView::Measured(int line) const {
    if (const auto found = measured_.find(line); found != measured_.end()) return found->second;
    if (measured_.size() >= kMeasuredLines) measured_.clear();
    // Built in place, as MemoLineMetrics can be neither copied nor moved.
    return measured_.try_emplace(line, drawing_dc_, document_.LineText(line)).first->second;
}

int MemoView::ViewWidth() const { return static_cast<int>(ClientRect(Handle()).right); }

int MemoView::ViewHeight() const { return static_cast<int>(ClientRect(Handle()).bottom); }

int MemoView::ColumnAt(int line, double x) const { return Measured(line).ColumnAt(static_cast<int>(std::lround(x))); }

int MemoView::StepInLine(int line, int column, bool next, bool words) const {
    return StepInText(document_.LineText(line), column, next, words);
}

void MemoView::LinesChangedFrom(int line) {
    std::erase_if(measured_, [line](const auto& measured) { return measured.first >= line; });
}

void MemoView::Repaint(MemoRect rect) {
    const RECT area{rect.left, rect.top, rect.right, rect.bottom};
    InvalidateRect(Handle(), &area, FALSE);
}

void MemoView::StartTimer(MemoTimer timer, int milliseconds) {
    SetTimer(Handle(), TimerId(timer), static_cast<UINT>(milliseconds), nullptr);
}

void MemoView::StopTimer(MemoTimer timer) { KillTimer(Handle(), TimerId(timer)); }

MemoHints MemoView::Hints() const {
    UINT wheel_lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &wheel_lines, 0);
    const UINT blink = GetCaretBlinkTime();
    // The double-click width spans both sides of the first click, so 4 pixels allow 2 either way.
    // Wheel scrolling by whole pages is UINT_MAX in the system and arrives as -1. The blink time
    // covers one change, so 530 ms becomes a cycle of 1060; 0 means no blinking.
    return {static_cast<int>(GetDoubleClickTime()), GetSystemMetrics(SM_CXDOUBLECLK) / 2, static_cast<int>(wheel_lines),
            blink == INFINITE ? 0 : static_cast<int>(2 * blink)};
}

void MemoView::SetScrollBars(const MemoScrollBars& bars) {
    // The range's end is itself a position: 100 lines run from 0 to 99, and with 20 rows the thumb
    // stops at 80.
    SetScrollBar(SB_VERT, {std::max(0, bars.lines - 1), bars.rows, bars.top_line});
    SetScrollBar(SB_HORZ, {std::max(0, bars.width - 1), std::max(0, bars.page_width), bars.left});
}

void MemoView::SetScrollBar(int bar, const BarRange& range) {
    // The system redraws a bar whenever it is set, changed or not, and a themed bar is dear
    // to draw (Wine asks its server for the display's depth for each piece of it): a bar is
    // set only when its own range moved, which during a scan is the vertical one alone.
    std::optional<BarRange>& shown = bar == SB_VERT ? shown_down_ : shown_across_;
    if (shown == range) return;
    shown = range;
    // A bar with nothing to scroll is greyed instead of hidden, so the client area does not change
    // size with the text.
    SCROLLINFO info = ScrollInfo(SIF_ALL | SIF_DISABLENOSCROLL);
    info.nMax = range.max;
    info.nPage = static_cast<UINT>(range.page);
    info.nPos = range.position;
    SetScrollInfo(Handle(), bar, &info, TRUE);
}

void MemoView::Paint() {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(Handle(), &paint);
    const RECT client = ClientRect(Handle());
    // Drawn off screen first, so that the batches of a scan do not flicker.
    FillRect(drawing_dc_, &client, GetSysColorBrush(COLOR_WINDOW));
    editor_.Paint(*this);
    // BeginPaint clips `screen` to the invalid area, so only that part changes although the whole
    // buffer is copied.
    BitBlt(screen, 0, 0, client.right, client.bottom, drawing_dc_, 0, 0, SRCCOPY);
    EndPaint(Handle(), &paint);
}

void MemoView::DrawLine(int line, MemoPoint origin, int selected_from, int selected_to, int caret) {
    const MemoLineMetrics& metrics = Measured(line);
    const int x = static_cast<int>(origin.x), y = static_cast<int>(origin.y);
    metrics.Draw(drawing_dc_, x, y, selected_from, selected_to);
    // The break counts as one place past the last character: in a line of 5, a selection up to 6
    // includes it.
    if (selected_to > metrics.Length()) {
        // The line break is selected too: a space's width past the end shows it.
        SIZE space{};
        GetTextExtentPoint32W(drawing_dc_, L" ", 1, &space);
        const RECT line_break{x + metrics.Width(), y, x + metrics.Width() + space.cx, y + pitch_};
        FillRect(drawing_dc_, &line_break, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    // A negative `caret` means that none is drawn on this line.
    if (caret >= 0) {
        const RECT bar{x + metrics.XOf(caret), y, x + metrics.XOf(caret) + 1, y + pitch_};
        FillRect(drawing_dc_, &bar, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
}

void MemoView::OnScroll(int bar, WORD request) {
    SCROLLINFO info = ScrollInfo(SIF_ALL);
    GetScrollInfo(Handle(), bar, &info);
    const int step = bar == SB_VERT ? 1 : MemoEditor::kSidewaysStep;
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP: position -= step; break;
        case SB_LINEDOWN: position += step; break;
        case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        // Taken from the bar, since the message carries only 16 bits and would cut a line number
        // above 65535.
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        case SB_TOP: position = info.nMin; break;
        case SB_BOTTOM: position = info.nMax; break;
        default: return;
    }
    // Only the bar's own direction changes. No limit is applied here: a line up from 0 passes -1
    // to ScrollTo.
    if (bar == SB_VERT)
        editor_.ScrollTo(position, editor_.Left());
    else
        editor_.ScrollTo(editor_.TopLine(), position);
}

std::optional<LRESULT> MemoView::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    if (accessibility_)
        if (const std::optional<LRESULT> answer = accessibility_->OnMessage(message, wparam, lparam)) return answer;
    // Means something for mouse messages only. The coordinates are signed: a drag beyond the left
    // edge gives a negative x.
    const MemoPoint at{static_cast<double>(GET_X_LPARAM(lparam)), static_cast<double>(GET_Y_LPARAM(lparam))};
    switch (message) {
        case WM_PAINT: Paint(); return 0;
        // Claims that the background is erased, as Paint covers the whole client area; erasing
        // first would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_SIZE: Resized(); return 0;
        case WM_SETFONT: SetFont(reinterpret_cast<HFONT>(wparam), LOWORD(lparam) != 0); return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
        case WM_TIMER:
            for (const MemoTimer timer : {MemoTimer::kBatch, MemoTimer::kBlink, MemoTimer::kAutoscroll}) {
                if (wparam != TimerId(timer)) continue;
                editor_.TimerFired(timer);
                return 0;
            }
            return std::nullopt;
        case WM_VSCROLL:
        case WM_HSCROLL: OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wparam)); return 0;
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL: {
            const int delta = GET_WHEEL_DELTA_WPARAM(wparam);
            // A positive delta means up for the vertical wheel but right for the horizontal one.
            // Turning the sign makes positive mean towards the start in both: 120 to the right
            // becomes -120.
            editor_.Wheel(message == WM_MOUSEWHEEL ? delta : -delta, message == WM_MOUSEHWHEEL);
            return 0;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            editor_.FocusChanged(message == WM_SETFOCUS);
            Repaint();
            return 0;
        // Keeps a dialog's keyboard handling from taking the arrows, Tab and Enter for itself.
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_KEYDOWN:
            if (KeyDown(wparam)) return 0;
            return std::nullopt;
        case WM_CHAR: Character(static_cast<wchar_t>(wparam)); return 0;
        case WM_LBUTTONDOWN:
        // The second press of a double click arrives as this message in place of WM_LBUTTONDOWN,
        // so both must reach Press.
        case WM_LBUTTONDBLCLK:
            ::SetFocus(Handle());
            // With the mouse captured, moves and the button's release still arrive when the
            // pointer leaves the window.
            SetCapture(Handle());
            editor_.Press(at, GetMessageTime(), (wparam & MK_SHIFT) != 0, message == WM_LBUTTONDBLCLK);
            return 0;
        case WM_MOUSEMOVE:
            if ((wparam & MK_LBUTTON) != 0) editor_.Drag(at);
            return 0;
        case WM_LBUTTONUP:
            // ReleaseCapture sends WM_CAPTURECHANGED, which calls Release again, so the editor
            // gets two calls for one press. The later case also ends a drag when another window
            // takes the capture.
            editor_.Release();
            ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED: editor_.Release(); return 0;
        case WM_CONTEXTMENU: {
            // Both coordinates are -1 when the menu was asked for from the keyboard, so there is
            // no point to pass on.
            if (GET_X_LPARAM(lparam) == -1 && GET_Y_LPARAM(lparam) == -1) {
                editor_.ContextMenu(std::nullopt);
                return 0;
            }
            POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            // Unlike the button messages, this one gives its place in screen coordinates.
            ScreenToClient(Handle(), &point);
            editor_.ContextMenu(MemoPoint{static_cast<double>(point.x), static_cast<double>(point.y)});
            return 0;
        }
        default: return std::nullopt;
    }
}

}  // namespace velkoran
