// The peer of the start-path window's folder list.
#pragma once

#include <functional>
#include <memory>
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

std::unique_ptr<FolderListPeer> NewFolderListPeer(ContainerPeer& parent);

}  // namespace velkoran
