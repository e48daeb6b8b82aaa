/*
 * Lists tab stops without touching any widget, by sorting each container's windowed children and
 * descending into them in turn.
 */
#include "tab_chain.h"

#include <algorithm>

#include "controls/win_control.h"

namespace velkoran {

namespace {

void Collect(const TWinControl& container, std::vector<const TWinControl*>& chain) {
    std::vector<const TWinControl*> windowed;
    for (const TControl* control : container.Controls())
        if (const auto* w = dynamic_cast<const TWinControl*>(control)) windowed.push_back(w);
    // Children with orders 2, 1, 1 come out second, third, first, as equal orders keep their
    // listed sequence.
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (const TWinControl* control : windowed) {
        // A control left out here still has its contents visited.
        if (control->TabStop()) chain.push_back(control);
        Collect(*control, chain);
    }
}

}  // namespace

std::vector<const TWinControl*> TabChain(const TWinControl& form) {
    std::vector<const TWinControl*> chain;
    Collect(form, chain);
    return chain;
}

}  // namespace velkoran
