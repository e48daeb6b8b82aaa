// The folder list: one line for the drive's root and each folder down to the current
// folder, then the current folder's subfolders in sorted order, hidden ones left out.
// A double click on a line, or Enter on the selected line, makes it the current folder;
// a single click only selects it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "win_control.h"

namespace velkoran {

class TDirectoryListBox : public TWinControl {
public:
    // Starts on the process's current folder.
    explicit TDirectoryListBox(TWinControl* parent);

    // The current folder's full path, as path bytes.
    std::string Directory() const { return directory_; }
    // Enters `folder` and rebuilds the lines; a folder that cannot be entered raises the
    // input/output failure and the list keeps its folder.
    void SetDirectory(const std::string& folder);

    std::string Drive() const;
    // Moves to the folder last current on `drive` (its root if none); the drive already
    // shown changes nothing.
    void SetDrive(const std::string& drive);

private:
    friend struct TestAccess;
    void Rebuild();

    std::string directory_;
    // The folder each line stands for, as path bytes.
    std::vector<std::string> line_folders_;
    std::map<std::string, std::string> kept_folder_by_drive_;
};

}  // namespace velkoran
