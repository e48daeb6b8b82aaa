// The scanner as a child process on Windows: its standard streams go to files, and its
// command line is quoted so that the child's runtime splits it back into the same words.
#include "scanner_process.h"

#include <windows.h>

#include <stdexcept>
#include <utility>

#include "temp_tree.h"

namespace velkoran::fixtures {

namespace {

std::wstring Wide(const std::string& utf8) {
    // MultiByteToWideChar fails on a length of zero, so an empty string is answered before it is
    // called.
    if (utf8.empty()) return {};
    // The first call only counts UTF-16 units. As the byte length is passed explicitly, no closing
    // null is counted: "é1" is 3 bytes and gives 2 units.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

// The rule CommandLineToArgvW undoes: backslashes are literal except before a quote.
std::wstring Quoted(const std::wstring& word) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows what they mean. Before a quote
        // each is doubled and one more escapes the quote, so a\"b becomes a\\\"b; before anything
        // else they stay as they were.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// The handle is marked inheritable so that the child can use it as a standard stream; the caller
// closes it.
HANDLE Inheritable(const std::string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE handle = ::CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                        disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
    return handle;
}

// Compacts in place, since `kept` never passes `i`. Only a CR directly before LF is dropped:
// "a\r\r\nb" becomes "a\r\nb", and a lone CR stays.
std::string WithLfLineEnds(std::string text) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) text[kept++] = text[i];
    text.resize(kept);
    return text;
}

}  // namespace

ScannerRun RunScanner(const std::vector<std::string>& args, const ScannerSetting& setting) {
    if (setting.on_output || setting.stderr_on_terminal)
        throw std::runtime_error("no pipe or terminal rows on Windows");
    const TempTree scratch;
    const std::string out_path = setting.stdout_path.empty() ? scratch.Path("out") : setting.stdout_path;
    const std::string err_path = scratch.Path("err");

    std::wstring command_line = Quoted(Wide(VELKORAN_SCAN_BINARY));
    for (const std::string& arg : args) command_line += L" " + Quoted(Wide(arg));

    const HANDLE in = Inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE out = setting.stdout_closed ? nullptr : Inheritable(out_path, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = Inheritable(err_path, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION child{};
    const std::wstring folder = Wide(setting.working_folder);
    // CreateProcessW may write into its command line, hence the mutable buffer. With no
    // application name given, the first quoted word names the program.
    const BOOL started = ::CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          folder.empty() ? nullptr : folder.c_str(), &startup, &child);
    // The child holds its own inherited copies, so these are closed whether or not it started,
    // before the throw below.
    for (const HANDLE handle : {in, out, err})
        if (handle != nullptr) ::CloseHandle(handle);
    if (!started) throw std::runtime_error("cannot start the scanner");

    ScannerRun run;
    const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(setting.patience);
    // On a timeout `status` stays -1. Termination is asynchronous, so the second wait makes sure
    // the child has ended before its files are read and the scratch folder goes.
    if (::WaitForSingleObject(child.hProcess, static_cast<DWORD>(patience.count())) != WAIT_OBJECT_0) {
        ::TerminateProcess(child.hProcess, 1);
        ::WaitForSingleObject(child.hProcess, INFINITE);
    } else {
        DWORD status = 0;
        ::GetExitCodeProcess(child.hProcess, &status);
        run.status = static_cast<int>(status);
    }
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
    if (setting.stdout_path.empty()) run.out = ReadAll(out_path);
    run.err = ReadAll(err_path);
    if (!setting.lines_as_written) {
        run.out = WithLfLineEnds(std::move(run.out));
        run.err = WithLfLineEnds(std::move(run.err));
    }
    return run;
}

}  // namespace velkoran::fixtures
