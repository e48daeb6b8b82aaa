// The root of the control classes and the one event signature every handler has: it takes
// the object that raised the event and returns nothing.
#pragma once

#include <functional>

namespace velkoran {

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A handler that is a method of a window class, bound to its object.
template <class Owner>
TNotifyEvent Bind(Owner* owner, void (Owner::*handler)(TObject*)) {
    return [owner, handler](TObject* sender) { (owner->*handler)(sender); };
}

}  // namespace velkoran
