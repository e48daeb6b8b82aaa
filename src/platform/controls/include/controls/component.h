// Ownership among controls: a component owns those created with it as owner and destroys
// them, last created first, before itself.
#pragma once

#include <memory>
#include <vector>

#include "object.h"

namespace velkoran {

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }

protected:
    // Destroys the owned components now; a class whose own teardown must follow theirs
    // calls it from its destructor.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<std::unique_ptr<TComponent>> components_;
};

}  // namespace velkoran
