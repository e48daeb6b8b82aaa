#include "memo_peer.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "platform/controls/memo.h"
#include "qt_text.h"

namespace velkoran {

namespace {

// A block's user state marks the lines that hold path bytes, so that reading a line
// back encodes it as it was decoded.
constexpr int kPathLine = 1;

std::vector<MemoPeer*>& LiveMemos() {
    static std::vector<MemoPeer*> memos;
    return memos;
}

QPlainTextEdit* NewTextArea(QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab.
    edit->setTabChangesFocus(true);
    return edit;
}

// The number of text blocks a decoded line makes in the document.
int BlocksIn(const QString& line) {
    return 1 + static_cast<int>(std::count_if(line.begin(), line.end(), [](QChar c) {
               return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator;
           }));
}

// Waiting lines go out before the user's typing lands, so the two never interleave.
class FlushBeforeTyping : public QObject {
public:
    FlushBeforeTyping(QObject* parent, MemoPeer& memo) : QObject(parent), memo_(memo) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) memo_.Flush();
        return QObject::eventFilter(watched, event);
    }

private:
    MemoPeer& memo_;
};

}  // namespace

MemoPeer::MemoPeer(QWidget* parent) : ControlPeer(NewTextArea(parent)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kBatchMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Flush(); });
    Edit()->installEventFilter(new FlushBeforeTyping(Edit(), *this));
    LiveMemos().push_back(this);
}

MemoPeer::~MemoPeer() { std::erase(LiveMemos(), this); }

void MemoPeer::Add(const std::string& bytes, bool path) {
    pending_.push_back({bytes, path});
    if (!timer_.isActive()) timer_.start();
}

void MemoPeer::Flush() {
    timer_.stop();
    if (pending_.empty() || Edit() == nullptr) return;
    QString text;
    std::vector<bool> path_blocks;
    for (const PendingLine& line : pending_) {
        const QString shown = line.path ? PathQString(line.bytes) : ProgramQString(line.bytes);
        if (!path_blocks.empty()) text += QLatin1Char('\n');
        text += shown;
        path_blocks.insert(path_blocks.end(), BlocksIn(shown), line.path);
    }
    pending_.clear();

    QTextDocument* document = Edit()->document();
    const int first = document->isEmpty() ? 0 : document->blockCount();
    // Recording the appended lines for undo would cost as much as appending them; the
    // user's own typing stays undoable until the next batch arrives.
    document->setUndoRedoEnabled(false);
    Edit()->appendPlainText(text);
    document->setUndoRedoEnabled(true);
    QTextBlock block = document->findBlockByNumber(first);
    for (std::size_t i = 0; i < path_blocks.size() && block.isValid(); ++i, block = block.next())
        if (path_blocks[i]) block.setUserState(kPathLine);
}

int MemoPeer::Count() {
    Flush();
    const QTextDocument* document = Edit()->document();
    return document->isEmpty() ? 0 : document->blockCount();
}

std::string MemoPeer::Line(int index) {
    Flush();
    const QTextBlock block = Edit()->document()->findBlockByNumber(index);
    if (!block.isValid()) return {};
    return block.userState() == kPathLine ? PathBytes(block.text()) : ProgramBytes(block.text());
}

void MemoPeer::Clear() {
    pending_.clear();
    timer_.stop();
    Edit()->clear();
}

void FlushPendingMemoLines() {
    for (MemoPeer* memo : LiveMemos()) memo->Flush();
}

}  // namespace velkoran
