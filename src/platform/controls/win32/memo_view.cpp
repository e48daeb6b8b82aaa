#include "memo_view.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "design_font.h"
#include "window_classes.h"

namespace velkoran {

namespace {

constexpr UINT_PTR kBatchTimer = 1;
// Sideways scrolling by arrow or wheel, in pixels.
constexpr int kSidewaysStep = 20;

int FontPitch(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
}

SCROLLINFO ScrollInfo(UINT mask) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

SIZE ClientSize(HWND handle) {
    RECT client{};
    GetClientRect(handle, &client);
    return {client.right, client.bottom};
}

}  // namespace

MemoView::MemoView(ContainerPeer& parent, MemoDocument& document)
    : document_(document), measuring_dc_(CreateCompatibleDC(nullptr)), caret_(document, *this) {
    SelectObject(measuring_dc_, DesignFont());
    pitch_ = FontPitch(measuring_dc_);
    Attach(CreateChild(parent, kMemoClass, WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE));
    UpdateScrollBars();
}

MemoView::~MemoView() { DeleteDC(measuring_dc_); }

void MemoView::ProgramChanged(MemoDocument::ProgramChange change) {
    if (change == MemoDocument::ProgramChange::kCleared) widest_ = 0;
    if (batch_waiting_) return;
    batch_waiting_ = true;
    SetTimer(Handle(), kBatchTimer, kBatchMilliseconds, nullptr);
}

void MemoView::ShowBatch() {
    if (!batch_waiting_) return;
    batch_waiting_ = false;
    KillTimer(Handle(), kBatchTimer);
    // The view follows the end of the text if it was showing it.
    SCROLLINFO down = ScrollInfo(SIF_RANGE | SIF_PAGE);
    GetScrollInfo(Handle(), SB_VERT, &down);
    const int old_last_top = std::max(0, down.nMax - static_cast<int>(down.nPage) + 1);
    const bool at_end = top_line_ >= old_last_top;
    UpdateScrollBars();
    if (at_end) ScrollTo(document_.LineCount(), left_);
    InvalidateRect(Handle(), nullptr, FALSE);
    PlaceCaret();
}

MemoLineMetrics MemoView::Measured(int line) const { return MemoLineMetrics(measuring_dc_, document_.LineText(line)); }

int MemoView::Rows() const { return std::max(1, (static_cast<int>(ClientSize(Handle()).cy) - kMargin) / pitch_); }

double MemoView::XOf(int line, int column) const { return Measured(line).XOf(column); }

int MemoView::ColumnAt(int line, double x) const { return Measured(line).ColumnAt(static_cast<int>(std::lround(x))); }

void MemoView::ScrollRows(int rows) { ScrollTo(top_line_ + rows, left_); }

POINT MemoView::Origin(int line) const { return {kMargin - left_, kMargin + (line - top_line_) * pitch_}; }

TextPosition MemoView::PositionAt(POINT point) const {
    const int offset = point.y - kMargin;
    const int row = offset < 0 ? (offset - pitch_ + 1) / pitch_ : offset / pitch_;
    const int line = std::clamp(top_line_ + row, 0, document_.LineCount() - 1);
    return {line, Measured(line).ColumnAt(point.x - Origin(line).x)};
}

void MemoView::Paint() {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(Handle(), &paint);
    const SIZE size = ClientSize(Handle());
    // Drawn off screen first, so that a batch arriving every 30 ms does not flicker.
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max(1L, size.cx), std::max(1L, size.cy));
    const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    const HGDIOBJ old_font = SelectObject(dc, DesignFont());
    const RECT client{0, 0, size.cx, size.cy};
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));

    const TextPosition caret = document_.Caret(), anchor = document_.Anchor();
    const TextPosition from = std::min(caret, anchor), to = std::max(caret, anchor);
    // One row more for the line that shows in part at the bottom.
    const int last = std::min(document_.LineCount() - 1, top_line_ + Rows());
    for (int line = top_line_; line <= last; ++line) PaintLine(dc, line, from, to);

    BitBlt(screen, 0, 0, size.cx, size.cy, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EndPaint(Handle(), &paint);
}

void MemoView::PaintLine(HDC dc, int line, TextPosition from, TextPosition to) const {
    const MemoLineMetrics metrics = Measured(line);
    const_cast<MemoView*>(this)->Widen(metrics.Width());
    const POINT origin = Origin(line);
    const std::wstring& text = metrics.Text();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TextOutW(dc, origin.x, origin.y, text.c_str(), metrics.Length());

    if (from == to || line < from.line || line > to.line) return;
    const int selected_from = line == from.line ? from.column : 0;
    const bool break_selected = line != to.line;
    const int selected_to = break_selected ? metrics.Length() : to.column;
    int right = origin.x + metrics.XOf(selected_to);
    // The line break is selected too: a space's width past the end shows it.
    if (break_selected) {
        SIZE space{};
        GetTextExtentPoint32W(dc, L" ", 1, &space);
        right += space.cx;
    }
    const RECT selected{origin.x + metrics.XOf(selected_from), origin.y, right, origin.y + pitch_};
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    ExtTextOutW(dc, origin.x, origin.y, ETO_CLIPPED | ETO_OPAQUE, &selected, text.c_str(),
                static_cast<UINT>(metrics.Length()), nullptr);
}

void MemoView::UpdateScrollBars() {
    const int rows = Rows();
    SCROLLINFO down = ScrollInfo(SIF_ALL | SIF_DISABLENOSCROLL);
    down.nMax = std::max(0, document_.LineCount() - 1);
    down.nPage = static_cast<UINT>(rows);
    top_line_ = std::clamp(top_line_, 0, std::max(0, document_.LineCount() - rows));
    down.nPos = top_line_;
    SetScrollInfo(Handle(), SB_VERT, &down, TRUE);

    const int width = static_cast<int>(ClientSize(Handle()).cx);
    SCROLLINFO across = ScrollInfo(SIF_ALL | SIF_DISABLENOSCROLL);
    across.nMax = widest_ + 2 * kMargin - 1;
    across.nPage = static_cast<UINT>(std::max(0, width));
    left_ = std::clamp(left_, 0, std::max(0, widest_ + 2 * kMargin - width));
    across.nPos = left_;
    SetScrollInfo(Handle(), SB_HORZ, &across, TRUE);
}

void MemoView::Widen(int width) {
    if (width <= widest_) return;
    widest_ = width;
    UpdateScrollBars();
}

void MemoView::ScrollTo(int top_line, int left) {
    const int rows = Rows();
    const int width = static_cast<int>(ClientSize(Handle()).cx);
    top_line = std::clamp(top_line, 0, std::max(0, document_.LineCount() - rows));
    left = std::clamp(left, 0, std::max(0, widest_ + 2 * kMargin - width));
    if (top_line == top_line_ && left == left_) return;
    top_line_ = top_line;
    left_ = left;
    SetScrollPos(Handle(), SB_VERT, top_line_, TRUE);
    SetScrollPos(Handle(), SB_HORZ, left_, TRUE);
    InvalidateRect(Handle(), nullptr, FALSE);
    PlaceCaret();
}

void MemoView::OnScroll(int bar, WORD request) {
    SCROLLINFO info = ScrollInfo(SIF_ALL);
    GetScrollInfo(Handle(), bar, &info);
    const bool down = bar == SB_VERT;
    const int step = down ? 1 : kSidewaysStep;
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP: position -= step; break;
        case SB_LINEDOWN: position += step; break;
        case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        case SB_TOP: position = info.nMin; break;
        case SB_BOTTOM: position = info.nMax; break;
        default: return;
    }
    if (down)
        ScrollTo(position, left_);
    else
        ScrollTo(top_line_, position);
}

void MemoView::EnsureCaretVisible() {
    const TextPosition caret = document_.Caret();
    int top = top_line_;
    if (caret.line < top)
        top = caret.line;
    else if (caret.line >= top + Rows())
        top = caret.line - Rows() + 1;

    const MemoLineMetrics metrics = Measured(caret.line);
    Widen(metrics.Width());
    const int x = metrics.XOf(caret.column);
    const int visible = static_cast<int>(ClientSize(Handle()).cx) - 2 * kMargin;
    int left = left_;
    if (x < left)
        left = x;
    else if (x > left + visible)
        left = x - visible;
    ScrollTo(top, left);
}

void MemoView::PlaceCaret() {
    if (!has_caret_) return;
    const TextPosition caret = document_.Caret();
    const POINT origin = Origin(caret.line);
    SetCaretPos(origin.x + Measured(caret.line).XOf(caret.column), origin.y);
}

std::optional<LRESULT> MemoView::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            UpdateScrollBars();
            InvalidateRect(Handle(), nullptr, FALSE);
            return 0;
        case WM_TIMER:
            if (wparam != kBatchTimer) return std::nullopt;
            ShowBatch();
            return 0;
        case WM_VSCROLL:
        case WM_HSCROLL:
            OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wparam));
            return 0;
        case WM_MOUSEWHEEL: {
            UINT lines = 3;
            SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            ScrollTo(top_line_ - GET_WHEEL_DELTA_WPARAM(wparam) * static_cast<int>(lines) / WHEEL_DELTA, left_);
            return 0;
        }
        case WM_SETFOCUS:
            CreateCaret(Handle(), nullptr, 1, pitch_);
            has_caret_ = true;
            PlaceCaret();
            ShowCaret(Handle());
            return 0;
        case WM_KILLFOCUS:
            has_caret_ = false;
            DestroyCaret();
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_KEYDOWN:
            if (KeyDown(wparam)) return 0;
            return std::nullopt;
        case WM_CHAR:
            Character(static_cast<wchar_t>(wparam));
            return 0;
        case WM_LBUTTONDOWN:
            ::SetFocus(Handle());
            SetCapture(Handle());
            ButtonDown(at, (wparam & MK_SHIFT) != 0);
            return 0;
        case WM_MOUSEMOVE:
            if (selecting_ && (wparam & MK_LBUTTON) != 0) Drag(at);
            return 0;
        case WM_LBUTTONUP:
            selecting_ = false;
            ReleaseCapture();
            return 0;
        case WM_LBUTTONDBLCLK:
            DoubleClick(at);
            return 0;
        case WM_CONTEXTMENU:
            ContextMenu(at);
            return 0;
        default:
            return std::nullopt;
    }
}

}  // namespace velkoran
