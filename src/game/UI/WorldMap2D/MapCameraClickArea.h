#pragma once

#include "engine/templates/TemplateFields.h"
#include "engine/ui/PointerEvents.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"

namespace Vexo {

// The full-screen hit area under the map's buttons: the UI's taps (and drags, for the
// camera's drag mode) on the map go to the map camera.
class MapCameraClickArea final : public Engine::TemplateComponent<MapCameraClickArea>,
                                 public Engine::IPointerClickHandler,
                                 public Engine::IDragHandler {
public:
    static constexpr std::string_view Name = "MapCameraClickArea";

    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(MapCameraClickArea, cameraControl); }

    Engine::Ref<MapCameraControl> cameraControl;

    void OnPointerClick(Engine::PointerEventData& event) override {
        if (auto* control = cameraControl.Get()) control->OnPointerClick(event);
    }
    void OnDrag(Engine::PointerEventData& event) override {
        if (auto* control = cameraControl.Get()) control->OnDrag(event);
    }

    MapCameraClickArea() = default;
    MapCameraClickArea(const MapCameraClickArea&) = default;
};

// Blocks the map camera's input while its object is enabled.
class MapCameraControlBlocker final : public Engine::TemplateComponent<MapCameraControlBlocker>,
                                      public MapCameraControl::IBlocker {
public:
    static constexpr std::string_view Name = "MapCameraControlBlocker";

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(MapCameraControlBlocker, mapCameraControl);
    }

    // Looked up in the scene when left empty.
    Engine::Ref<MapCameraControl> mapCameraControl;

    void OnEnable() override;
    void OnDisable() override;
    std::string ToString() const override;

    MapCameraControlBlocker() = default;
    MapCameraControlBlocker(const MapCameraControlBlocker& other)
        : TemplateComponent(other), mapCameraControl(other.mapCameraControl) {}
};

}  // namespace Vexo
