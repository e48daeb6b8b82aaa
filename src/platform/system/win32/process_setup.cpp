#include "system/process_setup.h"

#include <windows.h>

namespace velkoran {

void SetUpProcess() {
    // A DLL loaded from here on, by the program or by a system DLL on its behalf, comes
    // from the system folder alone: the programs are run from download folders, where a
    // DLL of a system name may wait beside them. A system before Windows 8 without the
    // update that added the call keeps its own search order.
    using SetDirectories = BOOL(WINAPI*)(DWORD);
    if (const auto set_directories = reinterpret_cast<SetDirectories>(reinterpret_cast<void (*)()>(
            ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories"))))
        set_directories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // A drive without a medium, or a file the system cannot open, fails the call that met
    // it instead of stopping the program with a system dialog; the caller reports it.
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

}  // namespace velkoran
