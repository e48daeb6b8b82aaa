// The folder list's widget: indented lines with folder icons; a double click, or Enter on
// the selected line, opens the line, a single click only selects it.
#pragma once

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace velkoran {

struct FolderLine {
    std::string path;  // the folder's full path, as path bytes
    QString text;      // what the line shows
    int depth;         // 0 for the drive's root
    bool open;         // on the way to the current folder, the current folder included
};

class FolderListWidget : public QListWidget {
public:
    static constexpr int kLineHeight = 16;

    explicit FolderListWidget(QWidget* parent);

    // Shows `lines` and selects the current folder's.
    void ShowLines(const std::vector<FolderLine>& lines, int current);

    std::function<void(const std::string& path)> on_open;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Open(const QListWidgetItem* item);
};

}  // namespace velkoran
