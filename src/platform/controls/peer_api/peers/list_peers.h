// The peers of the start-path window's folder list and drive selector.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "control_peer.h"

namespace velkoran {

struct FolderLine {
    std::u16string text;  // what the line shows
    int depth;            // 0 for the drive's root
    bool open;            // on the way to the current folder, the current folder included
};

class FolderListPeer : public WindowedPeer {
public:
    // Shows `lines`, selects line `current` and scrolls it into view.
    virtual void ShowLines(const std::vector<FolderLine>& lines, int current) = 0;
    // A double click on a line, or Enter on the selected one; a single click only selects.
    std::function<void(int line)> on_open;
};

class DriveSelectorPeer : public WindowedPeer {
public:
    // Replaces the items without raising on_user_changed.
    virtual void SetItems(const std::vector<std::u16string>& items) = 0;
    virtual int CurrentIndex() const = 0;
    // Selects without raising on_user_changed.
    virtual void SetCurrentIndex(int index) = 0;
    // The user picked another item.
    std::function<void()> on_user_changed;
    // The selector is shown for the first time: raised once, as its window first shows.
    std::function<void()> on_first_shown;
};

}  // namespace velkoran
