/*
 * Joins the memo control to its MemoPeer through a TStrings adapter that stores no text itself.
 * Added lines queue in the peer, and reading a line or the count flushes that queue first.
 */
#include "platform/controls/memo.h"

#include "memo_peer.h"

namespace velkoran {

namespace {

class MemoLines : public TStrings {
public:
    explicit MemoLines(MemoPeer& memo) : memo_(memo) {}

    int Count() const override { return memo_.Count(); }
    std::string operator[](int index) const override { return memo_.Line(index); }
    std::string Text() const override {
        std::string text;
        const int count = memo_.Count();
        // Every line gets a line end, the last included: "a" and "b" give "a\nb\n", an empty memo
        // "".
        for (int i = 0; i < count; ++i) text += memo_.Line(i) + '\n';
        return text;
    }
    void Clear() override { memo_.Clear(); }

protected:
    void AddLine(const std::string& bytes, bool path) override { memo_.Add(bytes, path); }

private:
    MemoPeer& memo_;
};

}  // namespace

TMemo::TMemo(TWinControl* parent)
    : TWinControl(parent, std::make_unique<MemoPeer>(ParentWidget(parent))),
      lines_(std::make_unique<MemoLines>(static_cast<MemoPeer&>(Peer()))) {}

TMemo::~TMemo() = default;

}  // namespace velkoran
