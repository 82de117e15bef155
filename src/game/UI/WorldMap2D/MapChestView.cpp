/*
 * Fills a chest marker with its world id, sprite and clickable flag and keeps its animation
 * component; without a sprite renderer, the sprite is skipped.
 */
#include "game/UI/WorldMap2D/MapChestView.h"

#include "engine/scene/SceneObject.h"
#include "engine/world2d/SpriteRenderer.h"

namespace Vexo {

void MapChestView::Initialize(std::string id, std::shared_ptr<Engine::Sprite> sprite, bool isClickable) {
    id_ = std::move(id);
    if (auto* renderer = Owner().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(std::move(sprite));
    isClickable_ = isClickable;
    animation_ = Owner().GetComponent<AnimationChestEnhance>();
}

}  // namespace Vexo
