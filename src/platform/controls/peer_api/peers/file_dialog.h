// The system's file dialog, as the toolkit runs it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/file_dialogs.h"

namespace velkoran {

class FormPeer;

struct FileDialogRequest {
    const FormPeer* owner;  // the window the dialog belongs to, or none
    bool save;
    TOpenOptions options;
    // Each entry's text and its patterns, separated by ";".
    std::vector<std::pair<std::u16string, std::u16string>> filters;
    std::u16string default_suffix;  // without "*." ; empty for none
    std::string file_name;          // path bytes: where the dialog opens; empty for none
};
// Runs the system's file dialog modally; the confirmed name as path bytes, or nullopt.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request);

}  // namespace velkoran
