#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/input/TouchInput.h"
#include "engine/scene/Math.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/PointerEvents.h"
#include "engine/world2d/Camera.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Scripts/EarlyAdsScript.h"
#include "game/UI/WorldMap2D/Scriptables/MapCameraConfig.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewPixelConfig.h"

namespace Vexo {

class View;

// The world map's one input handler, beside the map's orthographic camera: one finger pans
// through a smoothing buffer and coasts after it lifts, two fingers zoom, an auto-focus target
// pulls the camera, the view stays inside the map, and a tap clicks the marker under it.
class MapCameraControl : public Engine::TemplateComponent<MapCameraControl, Engine::Component> {
public:
    static constexpr std::string_view Name = "MapCameraControl";

    // Anything registered as a blocker stops the camera's input while it stays registered.
    class IBlocker {
    public:
        virtual ~IBlocker() = default;
        // How the blocker names itself in log lines.
        virtual std::string ToString() const { return "MapCameraControl+IBlocker"; }
    };

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(MapCameraControl, config, map, targetCamera, autoFocusDamping,
                                    moveBufferSize, isControlledByDrag);
    }

    std::shared_ptr<MapCameraConfig> config;
    std::shared_ptr<MapViewPixelConfig> map;
    Engine::Ref<Engine::Camera> targetCamera;
    float autoFocusDamping = 4.0f;
    int moveBufferSize = 4;
    bool isControlledByDrag = false;

    // Sizes the bounds and the zoom range for a map of `worldsTotal` worlds; resets the
    // movement buffer and the mute, and swallows the next movement.
    void InitForWorlds(int worldsTotal);
    Engine::Vector3 GetCameraPosition() const;
    float GetCameraScale() const;
    // To (target.x, target.y) at the camera's depth, then inside the bounds.
    void MoveInstantly(Engine::Vector3 target);
    // Pulls the camera toward (target.x, target.y) every frame until a movement is fed.
    void SetAutoFocus(Engine::Vector3 target);
    // The orthographic size, as given (no clamping).
    void SetScale(float size);
    void SetBackgroundColor(std::optional<Engine::Color> color);

    // Mutes the camera now and unmutes it when disposed; an inner scope's end unmutes an
    // outer one too, since the scope does not restore what it found.
    DisposableAction MuteScope();
    bool Mute() const { return directMute_ || !blockers_.empty(); }
    void SetMute(bool value) { directMute_ = value; }
    void AddBlocker(IBlocker* blocker);
    void RemoveBlocker(IBlocker* blocker);

    // A tap from the UI event system (the map's full-screen click area): clicks the marker
    // whose collider lies under it, unless the camera is muted.
    void OnPointerClick(const Engine::PointerEventData& event);
    // A drag event of the UI, which drives the camera in drag mode.
    void OnDrag(const Engine::PointerEventData& event);

    // Where touches come from (the main touch input unless a test gives its own).
    void SetTouchSource(const Engine::TouchInput* source) { touches_ = source; }
    // The view this component belongs to; found when the component starts.
    void SetParentView(View* view);

    // The run-time state, for tests and the bench.
    Engine::Vector2 CurrentMoveVector() const { return currentMoveVector_; }
    Engine::Vector2 PrevMoveVector() const { return prevMoveVector_; }
    std::optional<Engine::Vector3> AutoFocusTarget() const { return autoFocusTarget_; }
    float ZoomSizeMax() const { return zoomSizeMax_; }
    Engine::Vector3 BoundsCentre() const { return boundsCentre_; }
    Engine::Vector3 BoundsSize() const { return boundsSize_; }

    // One frame of input, movement and clamping.
    void Update() override;
    void Start() override;

    MapCameraControl() = default;
    MapCameraControl(const MapCameraControl& other);

private:
    void HandleSingleFinger(const Engine::Touch& touch);
    void HandlePinch(const std::vector<Engine::Touch>& touches);
    void Feed(Engine::Vector2 delta);
    void Coast();
    void MoveCamera();
    void ClampToBounds();
    // Where the camera would stand at `position` once kept inside the bounds.
    Engine::Vector3 ClampedPosition(Engine::Vector3 position) const;
    void ResetBuffer();
    Engine::Transform* CameraTransform() const;
    float DeltaTime() const;

    // The ad code attached to the camera (MapCameraControlAds.cpp): run once when it starts.
    void StartAdCode();
    void LoadInterstitialAd();
    // Its own SDK objects, made on first use: a copy of the camera gets new ones.
    EarlyAdsScript& Ads();

    bool ignoreDeltaPosition_ = false;
    Engine::Vector2 prevMoveVector_;
    Engine::Vector2 currentMoveVector_;
    std::optional<Engine::Vector2> dragEventDelta_;
    std::deque<Engine::Vector2> currentMoveBuffer_;
    bool isMoveBufferDirty_ = false;
    Engine::Vector3 boundsCentre_;
    Engine::Vector3 boundsSize_;
    float zoomSizeMax_ = 0.0f;
    std::optional<Engine::Vector3> autoFocusTarget_;
    bool cameraInitialZoomApplied_ = false;
    bool directMute_ = false;
    std::set<IBlocker*> blockers_;
    Engine::Ref<View> parentView_;
    const Engine::TouchInput* touches_ = nullptr;
    std::shared_ptr<EarlyAdsScript> ads_;
};

}  // namespace Vexo
