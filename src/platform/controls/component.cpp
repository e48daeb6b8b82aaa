#include "controls/component.h"

namespace velkoran {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_ != nullptr) owner_->components_.emplace_back(this);
}

TComponent::~TComponent() { DestroyComponents(); }

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        // Taken out first, so that a component destroyed now finds the list consistent.
        std::unique_ptr<TComponent> last = std::move(components_.back());
        components_.pop_back();
    }
}

}  // namespace velkoran
