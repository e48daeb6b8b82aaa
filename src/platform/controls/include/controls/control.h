// A control placed at fixed pixel positions in its parent's client area, with the
// docking that keeps some controls at an edge of their parent when it is resized.
#pragma once

#include <memory>

#include "component.h"

namespace velkoran {

// The toolkit's widget behind a control; each toolkit half defines it.
class ControlPeer;
class TWinControl;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight };

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    ControlPeer& Peer() const { return *peer_; }

protected:
    // The control is owned by its parent, which destroys it.
    TControl(TWinControl* parent, std::unique_ptr<ControlPeer> peer);

private:
    TWinControl* parent_;
    std::unique_ptr<ControlPeer> peer_;
    TAlign align_ = alNone;
};

}  // namespace velkoran
