/*
 * Forwards a drag to the OnDragEvent listeners only if the entries list Drag; duplicate entries
 * still raise it once.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace Vexo::Engine {

bool EventTrigger::HasEntry(EventTriggerType type) const {
    return std::find(entries_.begin(), entries_.end(), type) != entries_.end();
}

void EventTrigger::OnDrag(PointerEventData& event) {
    if (HasEntry(EventTriggerType::Drag)) OnDragEvent.Raise(event);
}

}  // namespace Vexo::Engine
