// The window classes of the half's own windows, registered by InitializeToolkit().
#pragma once

namespace velkoran {

inline constexpr wchar_t kFormClass[] = L"VelkoranForm";
inline constexpr wchar_t kPanelClass[] = L"VelkoranPanel";
inline constexpr wchar_t kMemoClass[] = L"VelkoranMemo";

void RegisterWindowClasses();
void UnregisterWindowClasses();

}  // namespace velkoran
