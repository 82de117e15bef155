#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Math.h"
#include "game/Framework/View.h"

namespace Vexo {

// A marker of the map that a tap can click (through the map camera's point test on its
// collider): it raises its id when clickable and only logs otherwise.
class MapClickableView : public View {
public:
    // Carries the marker's id: a level id, or a world id for a chest.
    using MapClickableEvent = Engine::Event<std::string>;

    MapClickableEvent& OnClick() { return onClick_; }
    const std::string& Id() const { return id_; }
    bool IsClickable() const { return isClickable_; }

    void SetPosition(Engine::Vector3 position);
    // Called by the map camera on a tap.
    void ReceiveClickEvent();

protected:
    MapClickableView() = default;
    MapClickableView(const MapClickableView& other) : View(other) {}

    std::string id_;
    bool isClickable_ = false;

private:
    MapClickableEvent onClick_;
};

}  // namespace Vexo
