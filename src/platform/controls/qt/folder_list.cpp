/*
 * Shows a list of folders as indented lines and reports the row of a line the user opens. Lines
 * come in through the peer's ShowLines, which refills the widget, and each item carries its depth
 * for the delegate to read when it draws. A double click and Enter both end in Open, which calls
 * the widget's on_open; the peer forwards that to its own on_open.
 */
#include "folder_list.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "native_widget.h"
#include "peers/folder_list_peer.h"

namespace velkoran {

namespace {

constexpr int kDepthRole = Qt::UserRole;
constexpr int kIndentPerLevel = 8;

// Indents each line by its depth below the drive's root.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the left edge moves, so a line at depth 3 starts 24 pixels in and still ends at the
        // list's right edge.
        option->rect.adjust(index.data(kDepthRole).toInt() * kIndentPerLevel, 0, 0, 0);
    }
};

}  // namespace

FolderListWidget::FolderListWidget(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(kLineHeight - 2, kLineHeight - 2));
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Open(item); });
}

void FolderListWidget::ShowLines(const std::vector<FolderLine>& lines, int current) {
    clear();
    const QIcon open_icon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed_icon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const FolderLine& line : lines) {
        auto* item =
            new QListWidgetItem(line.open ? open_icon : closed_icon, QString::fromStdU16String(line.text), this);
        item->setData(kDepthRole, line.depth);
        item->setSizeHint(QSize(0, kLineHeight));
    }
    setCurrentRow(current);
    scrollToItem(currentItem());
}

void FolderListWidget::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem() != nullptr) {
        Open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderListWidget::Open(const QListWidgetItem* item) {
    // The handler is optional; without one, opening a line does nothing.
    if (item == nullptr || !on_open) return;
    // The handler gets a row number, an index into the lines last shown. The item must not be used
    // after this call: a handler that shows new lines clears the list and deletes it.
    on_open(row(item));
}

namespace {

class QtFolderListPeer : public WindowedOn<FolderListPeer> {
public:
    explicit QtFolderListPeer(FolderListWidget* list) : WindowedOn<FolderListPeer>(list), list_(list) {
        list->on_open = [this](int line) {
            // The peer's handler is looked up at each call, so it may be set or replaced after
            // construction.
            if (on_open) on_open(line);
        };
    }

    void ShowLines(const std::vector<FolderLine>& lines, int current) override { list_->ShowLines(lines, current); }

private:
    FolderListWidget* list_;
};

}  // namespace

std::unique_ptr<FolderListPeer> NewFolderListPeer(ContainerPeer& parent) {
    return ShownWithParent<FolderListPeer>(
        std::make_unique<QtFolderListPeer>(new FolderListWidget(ParentWidget(parent))));
}

}  // namespace velkoran
