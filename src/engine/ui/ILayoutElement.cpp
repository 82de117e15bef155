/*
 * Merges the answers of all enabled layout components on one object into a single set of sizes.
 * Minimum, preferred and flexible size are settled independently, so each may come from a
 * different component.
 */
#include "engine/ui/ILayoutElement.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

LayoutSizes LayoutSizes::Of(const SceneObject& element, int axis) {
    // Per value, the answer of the highest priority that gives one (negative: no answer).
    LayoutSizes sizes;
    int minPriority = -1000, prefPriority = -1000, flexPriority = -1000;
    for (const auto& c : element.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) continue;
        const auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (e == nullptr) continue;
        const int p = e->LayoutPriority();
        const auto take = [&](float value, float& into, int& priority) {
            if (value < 0.0f) return;
            // A preferred width of 64 at priority 0 gives way to 40 at priority 1, whatever the
            // component order; at equal priority the larger value wins.
            if (p > priority) {
                into = value;
                priority = p;
            } else if (p == priority) {
                into = std::max(into, value);
            }
        };
        take(e->MinSize(axis), sizes.min, minPriority);
        take(e->PreferredSize(axis), sizes.preferred, prefPriority);
        take(e->FlexibleSize(axis), sizes.flexible, flexPriority);
    }
    // Layout groups interpolate and clamp from minimum to preferred, so preferred must not be the
    // smaller one.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

}  // namespace Vexo::Engine
