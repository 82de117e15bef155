#pragma once

#include <memory>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateFields.h"
#include "engine/world2d/TextRenderer2D.h"
#include "game/Models/GameLevelStatus.h"
#include "game/Models/Level.h"
#include "game/UI/WorldMap2D/MapClickableView.h"

namespace Vexo {

// A level marker: its number, its sprite by status and its badges (the finishing move, a
// partial or a full result bar). Each level kind has a template of its own.
class MapLevelView : public MapClickableView {
public:
    static constexpr std::string_view Name = "MapLevelView";

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(MapLevelView, textNumber, objVexoed, objBarPartial, objBarFull);
    }

    Engine::Ref<Engine::TextRenderer2D> textNumber;
    Engine::Ref<Engine::SceneObject> objVexoed;
    Engine::Ref<Engine::SceneObject> objBarPartial;
    Engine::Ref<Engine::SceneObject> objBarFull;

    const std::shared_ptr<Level>& GetLevel() const { return level_; }

    void Initialize(std::shared_ptr<Level> level, std::shared_ptr<Engine::Sprite> sprite,
                    GameLevelStatus status);

    // The marker's label for a level id: the part after the first "_", or the whole id.
    static std::string NumberText(const std::string& levelId);

protected:
    MapLevelView() = default;
    MapLevelView(const MapLevelView& other);

private:
    std::shared_ptr<Level> level_;
};

// The marker of a step-1 level.
class MapLevelViewStep1 final : public Engine::TemplateComponent<MapLevelViewStep1, MapLevelView> {
public:
    static constexpr std::string_view Name = "MapLevelViewStep1";
    MapLevelViewStep1() = default;
    MapLevelViewStep1(const MapLevelViewStep1&) = default;
};

// The marker of every other level: step 2 and missions.
class MapLevelViewStep2 final : public Engine::TemplateComponent<MapLevelViewStep2, MapLevelView> {
public:
    static constexpr std::string_view Name = "MapLevelViewStep2";
    MapLevelViewStep2() = default;
    MapLevelViewStep2(const MapLevelViewStep2&) = default;
};

}  // namespace Vexo
