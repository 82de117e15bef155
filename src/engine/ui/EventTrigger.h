#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Vexo::Engine {

// The pointer events an EventTrigger can pass on (numbered as the editor numbers them).
enum class EventTriggerType { Drag = 5 };

// Passes the pointer events of its element to listeners in code, for the kinds its template
// lists as entries; a kind without an entry is taken and dropped.
class EventTrigger : public ComponentOf<EventTrigger>, public IDragHandler {
public:
    static constexpr std::string_view Name = "EventTrigger";

    // Raised on every drag event while the trigger has a Drag entry.
    Event<PointerEventData&> OnDragEvent;

    const std::vector<EventTriggerType>& Entries() const { return entries_; }
    void SetEntries(std::vector<EventTriggerType> entries) { entries_ = std::move(entries); }
    bool HasEntry(EventTriggerType type) const;

    void OnDrag(PointerEventData& event) override;

    EventTrigger() = default;
    EventTrigger(const EventTrigger& other) : ComponentOf(other), entries_(other.entries_) {}

private:
    std::vector<EventTriggerType> entries_;
};

}  // namespace Vexo::Engine
