#include "system/standard_streams.h"

#include <windows.h>

#include <algorithm>

#include "system/system_text.h"
#include "wide_text.h"

namespace velkoran {

namespace {

HANDLE HandleOf(StandardStream stream) {
    return ::GetStdHandle(stream == StandardStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

StreamWrite FailureOf(DWORD error) {
    if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE) return {StreamWriteOutcome::kReaderGone, {}};
    return {StreamWriteOutcome::kFailed, SystemErrorText(static_cast<int>(error))};
}

std::wstring WideOfStreamText(std::string_view bytes, StreamText text) {
    return text == StreamText::kUtf8 ? WideOf(bytes) : WideOfCodePage(bytes, CP_ACP);
}

// A console takes characters: bytes handed to it as they are would be read in the console's
// own code page, which is not the ANSI one, and every letter outside it would be lost.
StreamWrite WriteToConsole(HANDLE handle, std::string_view bytes, StreamText text) {
    // The progress line's escape sequences are understood only with this mode on.
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode) != 0) ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    const std::wstring wide = WideOfStreamText(bytes, text);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 16384));
        if (::WriteConsoleW(handle, rest.data(), chunk, &written, nullptr) == 0) return FailureOf(::GetLastError());
        rest.remove_prefix(written);
    }
    return {};
}

// A file or pipe gets UTF-8, which holds every letter whatever the system's code page, with
// the CR LF line ends that Windows programs read.
std::string RedirectedBytes(std::string_view bytes, StreamText text) {
    const std::string utf8 = text == StreamText::kUtf8 ? std::string(bytes) : Utf8Of(WideOfStreamText(bytes, text));
    std::string lines;
    lines.reserve(utf8.size() + utf8.size() / 32);
    for (const char c : utf8) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

}  // namespace

StreamWrite WriteStandardStream(StandardStream stream, std::string_view bytes, StreamText text) {
    const HANDLE handle = HandleOf(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return FailureOf(ERROR_INVALID_HANDLE);
    if (IsConsole(handle)) return WriteToConsole(handle, bytes, text);
    const std::string redirected = RedirectedBytes(bytes, text);
    bytes = redirected;
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        if (::WriteFile(handle, bytes.data(), chunk, &written, nullptr) == 0) return FailureOf(::GetLastError());
        if (written == 0) return FailureOf(ERROR_WRITE_FAULT);
        bytes.remove_prefix(written);
    }
    return {};
}

bool IsTerminal(StandardStream stream) { return IsConsole(HandleOf(stream)); }

std::size_t TerminalColumns(StandardStream stream) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(HandleOf(stream), &info) == 0) return 80;
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    return columns > 0 ? static_cast<std::size_t>(columns) : 80;
}

}  // namespace velkoran
