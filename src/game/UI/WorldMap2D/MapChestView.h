#pragma once

#include <memory>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/Animation/AnimationChestEnhance.h"
#include "game/UI/WorldMap2D/MapClickableView.h"

namespace Vexo {

// A world's chest marker; its id is the world id.
class MapChestView final : public Engine::TemplateComponent<MapChestView, MapClickableView> {
public:
    static constexpr std::string_view Name = "MapChestView";

    // The chest's bump, picked up from its object by Initialize.
    AnimationChestEnhance* Animation() const { return animation_.Get(); }

    void Initialize(std::string id, std::shared_ptr<Engine::Sprite> sprite, bool isClickable);

    MapChestView() = default;
    MapChestView(const MapChestView& other) : TemplateComponent(other) {}

private:
    Engine::Ref<AnimationChestEnhance> animation_;
};

}  // namespace Vexo
