/*
 * Fills a level marker from a level, a sprite and a status, deriving its label, its badges and
 * whether it can be clicked.
 */
#include "game/UI/WorldMap2D/MapLevelView.h"

#include "engine/scene/SceneObject.h"
#include "engine/world2d/SpriteRenderer.h"

namespace Vexo {

// The level is not copied, so a copy holds a null one until Initialize runs.
MapLevelView::MapLevelView(const MapLevelView& other)
    : MapClickableView(other),
      textNumber(other.textNumber),
      objVexoed(other.objVexoed),
      objBarPartial(other.objBarPartial),
      objBarFull(other.objBarFull) {}

std::string MapLevelView::NumberText(const std::string& levelId) {
    const auto underscore = levelId.find('_');
    // Only the first underscore splits: "3_12" gives "12", and "1_2_3" gives "2_3".
    return underscore == std::string::npos ? levelId : levelId.substr(underscore + 1);
}

void MapLevelView::Initialize(std::shared_ptr<Level> level, std::shared_ptr<Engine::Sprite> sprite,
                              GameLevelStatus status) {
    level_ = std::move(level);
    id_ = level_ ? level_->Id : std::string();
    if (auto* label = textNumber.Get()) label->SetText(NumberText(id_));
    if (auto* renderer = Owner().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(std::move(sprite));
    const bool mission = level_ && level_->Type == Level::Mission;
    const auto show = [](const Engine::Ref<Engine::SceneObject>& badge, bool active) {
        if (auto* object = badge.Get()) object->SetActive(active);
    };
    // Mission markers hide all three badges whatever their status.
    show(objVexoed, !mission && status == GameLevelStatus::Vexoed);
    show(objBarPartial, !mission && status == GameLevelStatus::HalfComplete);
    // Vexoed lights the full bar as well as its own badge, while HalfComplete lights the partial
    // bar alone.
    show(objBarFull, !mission && (status == GameLevelStatus::Complete || status == GameLevelStatus::Vexoed));
    isClickable_ = status != GameLevelStatus::Locked;
}

}  // namespace Vexo
