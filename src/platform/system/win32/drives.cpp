// The drives on Windows: every drive letter in use, with its volume label, or for a network
// drive the name of what it is connected to.
#include "system/drives.h"
#include "test_hooks.h"

#include <windows.h>
#include <winnetwk.h>

#include "system/system_dll.h"
#include "wide_text.h"

namespace velkoran {

namespace {

decltype(&::WNetGetConnectionW) NetworkConnectionCall() {
    static const auto call = SystemDllFunction<decltype(&::WNetGetConnectionW)>(L"mpr.dll", "WNetGetConnectionW");
    return call;
}

std::string NetworkName(wchar_t letter) {
    const wchar_t local[] = {letter, L':', L'\0'};
    wchar_t remote[MAX_PATH + 1] = {};
    DWORD length = MAX_PATH;
    const auto get_connection = NetworkConnectionCall();
    if (get_connection == nullptr || get_connection(local, remote, &length) != NO_ERROR) return {};
    return Utf8Of(remote);
}

// A removable drive is not asked for its label: that would wait for, or spin up, its medium.
std::string VolumeLabel(const std::wstring& root) {
    wchar_t label[MAX_PATH + 1] = {};
    if (::GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0) == 0)
        return {};
    return Utf8Of(label);
}

}  // namespace

std::vector<TDrive> Drives() {
    if (DrivesOverride()) return *DrivesOverride();
    std::vector<TDrive> drives;
    const DWORD letters = ::GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if ((letters & (DWORD{1} << i)) == 0) continue;
        const auto letter = static_cast<wchar_t>(L'A' + i);
        const std::wstring root = {letter, L':', L'\\'};
        const UINT type = ::GetDriveTypeW(root.c_str());
        std::string label;
        if (type == DRIVE_REMOTE)
            label = NetworkName(letter);
        else if (type == DRIVE_FIXED || type == DRIVE_RAMDISK || type == DRIVE_CDROM)
            label = VolumeLabel(root);
        drives.push_back({Utf8Of(root), label, type == DRIVE_REMOTE});
    }
    return drives;
}

}  // namespace velkoran
