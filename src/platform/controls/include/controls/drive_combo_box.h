// The drive selector: lists the drives, each as its root and its label in lower case in
// square brackets. OnChange follows every change of the drive, and is raised once more
// when the selector is first shown, as it selects its initial drive.
#pragma once

#include <string>
#include <vector>

#include "system/drives.h"
#include "win_control.h"

namespace velkoran {

class TDriveComboBox : public TWinControl {
public:
    // Lists the drives and selects the one of the process's current folder.
    explicit TDriveComboBox(TWinControl* parent);

    std::string Drive() const;
    void SetDrive(const std::string& drive);

    TNotifyEvent OnChange;

private:
    friend struct TestAccess;
    std::vector<TDrive> drives_;
};

}  // namespace velkoran
