#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewPixelConfig.h"

namespace Vexo {

// Stacks the direct children of its object, one per world, in child order.
class LayoutHelperBase : public Engine::Component {
public:
    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(LayoutHelperBase, mapData); }

    std::shared_ptr<MapViewPixelConfig> mapData;

    // Sets each child's position relative to the object.
    void UpdateLayout();
    virtual Engine::Vector3 GetPositionOfChild(int index) const = 0;

protected:
    LayoutHelperBase() = default;
    LayoutHelperBase(const LayoutHelperBase&) = default;
};

// The worlds' backgrounds.
class LayoutWorlds final : public Engine::TemplateComponent<LayoutWorlds, LayoutHelperBase> {
public:
    static constexpr std::string_view Name = "LayoutWorlds";
    Engine::Vector3 GetPositionOfChild(int index) const override {
        return mapData->BackgroundPosition(index);
    }
    LayoutWorlds() = default;
    LayoutWorlds(const LayoutWorlds&) = default;
};

// The border strips above the worlds.
class LayoutBorders final : public Engine::TemplateComponent<LayoutBorders, LayoutHelperBase> {
public:
    static constexpr std::string_view Name = "LayoutBorders";
    Engine::Vector3 GetPositionOfChild(int index) const override { return mapData->BorderPosition(index); }
    LayoutBorders() = default;
    LayoutBorders(const LayoutBorders&) = default;
};

// The roads, and the closing road above the last world.
class LayoutRoads final : public Engine::TemplateComponent<LayoutRoads, LayoutHelperBase> {
public:
    static constexpr std::string_view Name = "LayoutRoads";
    Engine::Vector3 GetPositionOfChild(int index) const override { return mapData->RoadPosition(index); }
    LayoutRoads() = default;
    LayoutRoads(const LayoutRoads&) = default;
};

}  // namespace Vexo
