/*
 * Finds a function in a DLL from the system folder; null when either is missing.
 */
#include "system/system_dll.h"

#include <windows.h>

namespace velkoran {

void* SystemDllFunction(const wchar_t* dll, const char* name) {
    // The module stays loaded, so the returned address remains valid.
    const HMODULE module = ::LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module == nullptr ? nullptr : reinterpret_cast<void*>(::GetProcAddress(module, name));
}

}  // namespace velkoran
