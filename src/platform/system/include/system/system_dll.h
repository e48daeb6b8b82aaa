// Windows only. A function of a system DLL that is not among the system's known DLLs
// (mpr, oleacc, usp10 …): imported, or loaded by its bare name, a file of that name beside
// the program would be loaded in the system's place, and the programs are run from
// download folders. So such a DLL is loaded from the system folder alone, when first needed.
#pragma once

namespace velkoran {

// Null when the DLL or the function is not there.
void* SystemDllFunction(const wchar_t* dll, const char* name);

template <typename Function>
Function SystemDllFunction(const wchar_t* dll, const char* name) {
    return reinterpret_cast<Function>(SystemDllFunction(dll, name));
}

}  // namespace velkoran
