// The memo's text area and the lines waiting to be handed to it.
#pragma once

#include <QPlainTextEdit>
#include <QTimer>
#include <string>
#include <vector>

#include "control_peer.h"

namespace velkoran {

class MemoPeer : public ControlPeer {
public:
    // At most this long between a line's arrival and its hand-over.
    static constexpr int kBatchMilliseconds = 30;

    explicit MemoPeer(QWidget* parent);
    ~MemoPeer() override;

    QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(Widget()); }

    void Add(const std::string& bytes, bool path);
    void Flush();

    int Count();
    std::string Line(int index);
    void Clear();

private:
    struct PendingLine {
        std::string bytes;
        bool path;
    };
    std::vector<PendingLine> pending_;
    QTimer timer_;
};

}  // namespace velkoran
