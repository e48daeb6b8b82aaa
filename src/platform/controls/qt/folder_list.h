// The folder list's widget: indented lines with folder icons; a double click, or Enter on
// the selected line, opens the line, a single click only selects it.
#pragma once

#include <QListWidget>
#include <functional>
#include <vector>

#include "peers/folder_list_peer.h"

namespace velkoran {

class FolderListWidget : public QListWidget {
public:
    static constexpr int kLineHeight = 16;

    explicit FolderListWidget(QWidget* parent);

    // Shows `lines` and selects the current folder's.
    void ShowLines(const std::vector<FolderLine>& lines, int current);

    std::function<void(int line)> on_open;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Open(const QListWidgetItem* item);
};

}  // namespace velkoran
