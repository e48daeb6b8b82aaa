/*
 * Gathers the widgets of a form's tab stops recursively, then links each neighbouring pair with
 * QWidget::setTabOrder.
 */
#include "tab_chain.h"

#include <algorithm>
#include <vector>

#include "control_peer.h"
#include "controls/win_control.h"

namespace velkoran {

namespace {

void Collect(const TWinControl& container, std::vector<QWidget*>& chain) {
    std::vector<const TWinControl*> windowed;
    for (const TControl* control : container.Controls())
        if (const auto* w = dynamic_cast<const TWinControl*>(control)) windowed.push_back(w);
    // Stable, so siblings sharing a TabOrder keep their order in Controls().
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (const TWinControl* control : windowed) {
        // A container comes before its own contents, and one that is no tab stop is still
        // searched.
        if (control->TabStop()) chain.push_back(control->Peer().Widget());
        Collect(*control, chain);
    }
}

}  // namespace

QWidget* ChainTabOrder(const TWinControl& form) {
    std::vector<QWidget*> chain;
    Collect(form, chain);
    // Runs front to back, since each call places the second widget right after the first.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    return chain.empty() ? nullptr : chain.front();
}

}  // namespace velkoran
