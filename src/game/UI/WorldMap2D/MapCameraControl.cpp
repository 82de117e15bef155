/*
 * Pans and zooms an orthographic camera over the world map and keeps it inside the map's bounds.
 * InitForWorlds must run first, as it computes those bounds and the zoom limit. Each Update turns
 * touches or drag events into currentMoveVector_, then MoveCamera applies it or the auto-focus,
 * and ClampToBounds has the last word. Feed smooths live movement through a short buffer, and
 * Coast continues from the previous frame's vector once the finger is gone.
 */
#include "game/UI/WorldMap2D/MapCameraControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/world2d/Physics2D.h"
#include "game/Debug.h"
#include "game/Framework/View.h"
#include "game/UI/SafeArea/SafeAreaModule.h"
#include "game/UI/WorldMap2D/MapClickableView.h"

namespace Vexo {

namespace {

float Length(Engine::Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float SquaredLength(Engine::Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

}  // namespace

// Copies only the settings. Blockers, the move buffer, the focus target and the computed bounds
// belong to one running control.
MapCameraControl::MapCameraControl(const MapCameraControl& other)
    : TemplateComponent(other),
      config(other.config),
      map(other.map),
      targetCamera(other.targetCamera),
      autoFocusDamping(other.autoFocusDamping),
      moveBufferSize(other.moveBufferSize),
      isControlledByDrag(other.isControlledByDrag) {}

void MapCameraControl::Start() {
    // A view given earlier through SetParentView takes precedence over the search among parents.
    if (!parentView_) parentView_ = Owner().GetComponentInParent<View>(true);
    StartAdCode();
}

void MapCameraControl::SetParentView(View* view) {
    parentView_ = view;
}

Engine::Transform* MapCameraControl::CameraTransform() const {
    auto* camera = targetCamera.Get();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

float MapCameraControl::DeltaTime() const {
    return static_cast<float>(Engine::Time::Clock().DeltaTime());
}

// Refills the buffer with zero vectors. The size is raised to at least 1 because Feed pops and
// reads the front without checking.
void MapCameraControl::ResetBuffer() {
    if (moveBufferSize < 1) {
        Debug::LogWarning(
            fmt::format("[{}] moveBufferSize {} is below 1; a buffer of 1 is used", Name, moveBufferSize));
        moveBufferSize = 1;
    }
    currentMoveBuffer_.assign(static_cast<std::size_t>(moveBufferSize), Engine::Vector2{});
}

void MapCameraControl::InitForWorlds(int worldsTotal) {
    if (!map || !config) {
        Debug::LogError(fmt::format("[{}] InitForWorlds without its map or camera configuration", Name));
        return;
    }
    const int fragment = map->FragmentPixelHeight(), border = map->BorderPixelHeight();
    const int bottom = config->Clamp().bottomPixelMargin;
    const float ppu = map->PixelsPerUnit();
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    const float screenWidth = static_cast<float>(std::max(1, Engine::Screen::Width()));
    const auto safeArea = SafeAreaModule::Shared();
    const int margin = static_cast<int>((safeArea ? safeArea->MarginTop() : 0.0f) * screenHeight);
    // Summed in 64 bits so that the world count times the fragment height cannot overflow an int.
    // A negative count is taken as no worlds.
    const long long total = static_cast<long long>(border) +
                            static_cast<long long>(std::max(0, worldsTotal)) * fragment + bottom + margin;
    // Puts the middle of the first fragment at y = 0. With border 100, fragment 1000, bottom 50,
    // no margin, 3 worlds and 100 pixels per unit, the total is 3150, the centre (1575 - 550) /
    // 100 = 10.25 and the height 31.5. The bounds then run from -5.5, which is half a fragment
    // plus the bottom margin below zero, up to 26.
    boundsCentre_ = {0.0f, static_cast<float>(total / 2 - (bottom + fragment / 2)) / ppu, 0.0f};
    boundsSize_ = {static_cast<float>(map->MapPixelWidth()) / ppu, static_cast<float>(total) / ppu, 0.0f};
    // The orthographic size is half the visible height, so this is the size at which the map's
    // width exactly fills the screen. A map 10 units wide on a 1080 by 1920 screen gives 10 * 0.5
    // * 1920 / 1080, about 8.89.
    zoomSizeMax_ = static_cast<float>(map->MapPixelWidth()) / ppu * 0.5f * screenHeight / screenWidth;
    // Applied once per control, so calling this again, say with more worlds, keeps the zoom the
    // player has chosen.
    if (!cameraInitialZoomApplied_) {
        if (auto* camera = targetCamera.Get()) camera->SetOrthographicSize(config->Zoom().minSize);
        cameraInitialZoomApplied_ = true;
    }
    directMute_ = false;
    // Makes Feed drop the first delta that follows, so movement begun before the map was set up
    // does not shift it.
    ignoreDeltaPosition_ = true;
    ResetBuffer();
}

Engine::Vector3 MapCameraControl::GetCameraPosition() const {
    auto* transform = CameraTransform();
    return transform != nullptr ? transform->Position() : Engine::Vector3{};
}

float MapCameraControl::GetCameraScale() const {
    auto* camera = targetCamera.Get();
    return camera != nullptr ? camera->OrthographicSize() : 0.0f;
}

void MapCameraControl::MoveInstantly(Engine::Vector3 target) {
    auto* transform = CameraTransform();
    if (transform == nullptr) return;
    // Only x and y are taken from the target; the camera keeps its depth.
    transform->SetPosition({target.x, target.y, transform->Position().z});
    ClampToBounds();
}

void MapCameraControl::SetAutoFocus(Engine::Vector3 target) {
    // Update moves toward this over several frames. It stays set until Feed accepts a movement.
    autoFocusTarget_ = Engine::Vector3{target.x, target.y, GetCameraPosition().z};
}

void MapCameraControl::SetScale(float size) {
    if (auto* camera = targetCamera.Get()) camera->SetOrthographicSize(size);
}

void MapCameraControl::SetBackgroundColor(std::optional<Engine::Color> color) {
    auto* camera = targetCamera.Get();
    // No colour means the background is left as it is, which suits DisplayBorder's answer for a
    // hidden world.
    if (color && camera != nullptr) camera->SetBackgroundColor(*color);
}

DisposableAction MapCameraControl::MuteScope() {
    // The closing action goes through this reference and not through this, as the scope may
    // outlive the control.
    Engine::Ref<MapCameraControl> self(this);
    return DisposableAction::Scope([this] { directMute_ = true; },
                                   [self] {
                                       if (auto* control = self.Get()) control->directMute_ = false;
                                   });
}

void MapCameraControl::AddBlocker(IBlocker* blocker) {
    // Adding the same blocker twice has no further effect, and one removal then takes it out.
    if (blocker == nullptr || !blockers_.insert(blocker).second) return;
    Debug::Log(fmt::format("Added map camera blocker: {}. Total blockers = {}.", blocker->ToString(),
                           blockers_.size()));
}

void MapCameraControl::RemoveBlocker(IBlocker* blocker) {
    if (blocker == nullptr) return;
    blockers_.erase(blocker);
    Debug::Log(fmt::format("Removed map camera blocker: {}. Total blockers = {}.", blocker->ToString(),
                           blockers_.size()));
}

void MapCameraControl::OnDrag(const Engine::PointerEventData& event) {
    // Held until the next Update in drag mode, which consumes it; a frame without an event counts
    // as zero movement.
    dragEventDelta_ = event.delta;
}

void MapCameraControl::OnPointerClick(const Engine::PointerEventData& event) {
    if (Mute()) return;
    auto* camera = targetCamera.Get();
    if (camera == nullptr) return;
    const Engine::Vector3 point = camera->ScreenToWorldPoint({event.position.x, event.position.y, 0.0f});
    // The tap is carried from screen to world space and tested against the 2D colliders. The
    // MapClickableView has to sit on the same object as the collider that was hit.
    auto* collider = Engine::Physics2D::OverlapPoint({point.x, point.y});
    if (collider == nullptr) return;
    if (auto* marker = collider->Owner().GetComponent<MapClickableView>()) marker->ReceiveClickEvent();
}

void MapCameraControl::Update() {
    if (!parentView_ || !parentView_->IsValid()) return;
    // Cleared first, so a muted frame or a pinch leaves no pan for MoveCamera to apply.
    currentMoveVector_ = {};
    if (!Mute()) {
        if (isControlledByDrag) {
            Feed(dragEventDelta_.value_or(Engine::Vector2{}));
            dragEventDelta_.reset();
        } else {
            const auto& touches = (touches_ != nullptr ? *touches_ : Engine::TouchInput::Main()).Touches();
            if (touches.size() == 1)
                HandleSingleFinger(touches.front());
            else if (touches.size() >= 2)
                HandlePinch(touches);
            else
                Coast();
        }
    }
    // Runs even while input is muted, so an auto-focus still reaches its target and the bounds
    // still hold.
    MoveCamera();
    ClampToBounds();
}

void MapCameraControl::HandleSingleFinger(const Engine::Touch& touch) {
    switch (touch.phase) {
        case Engine::TouchPhase::Moved:
            Feed(touch.deltaPosition);
            break;
        case Engine::TouchPhase::Stationary:
            // A resting finger feeds zeros, which slows the smoothed vector over a few frames and
            // leaves little to coast on when it lifts.
            Feed({});
            break;
        default:
            Coast();
            break;
    }
}

void MapCameraControl::Feed(Engine::Vector2 delta) {
    if (ignoreDeltaPosition_) {
        ignoreDeltaPosition_ = false;
        return;
    }
    // Direct input takes over from a running auto-focus.
    autoFocusTarget_.reset();
    if (currentMoveBuffer_.empty()) ResetBuffer();
    currentMoveBuffer_.pop_front();
    currentMoveBuffer_.push_back(delta * DeltaTime());
    isMoveBufferDirty_ = true;
    Engine::Vector2 acc = currentMoveBuffer_.front();
    // Runs from oldest to newest, moving halfway to each entry, so the newest weighs one half. On
    // one axis, a buffer of 0, 4, 4 gives 0, then 2, then 3; a lone 4 at the end gives 2.
    for (std::size_t i = 1; i < currentMoveBuffer_.size(); ++i) acc += (currentMoveBuffer_[i] - acc) * 0.5f;
    currentMoveVector_ = acc;
}

void MapCameraControl::Coast() {
    // The first coasting frame empties the buffer, so the next drag does not start with samples
    // from the last one. Later coasting frames skip this.
    if (isMoveBufferDirty_) {
        ResetBuffer();
        isMoveBufferDirty_ = false;
    }
    // Each frame keeps a fixed share of the one before: with inertia 0.9, a vector of 10 becomes
    // 9, then 8.1, until MoveCamera finds it too slow. Without a config it stops at once.
    currentMoveVector_ = prevMoveVector_ * (config ? config->Move().inertia01 : 0.0f);
}

// Zooms by the two fingers that moved furthest in this frame; fewer than two moving fingers change
// nothing.
void MapCameraControl::HandlePinch(const std::vector<Engine::Touch>& touches) {
    std::vector<Engine::Touch> moved;
    for (const auto& touch : touches)
        if (touch.phase == Engine::TouchPhase::Moved) moved.push_back(touch);
    if (moved.size() < 2 || !config) return;
    std::stable_sort(moved.begin(), moved.end(), [](const Engine::Touch& a, const Engine::Touch& b) {
        return SquaredLength(a.deltaPosition) > SquaredLength(b.deltaPosition);
    });
    const Engine::Touch& t0 = moved[0];
    const Engine::Touch& t1 = moved[1];
    const float now = Length(t0.position - t1.position);
    // Subtracting each delta gives the earlier finger positions. Fingers now at x = 100 and 300
    // with deltas -10 and 10 were at 110 and 290, so the gap grew from 180 to 200.
    const float before = Length((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition));
    const float dt = DeltaTime();
    // The speeds below divide by the frame time, so a frame of zero length is skipped.
    if (!(dt > 0.0f)) return;
    const auto& zoom = config->Zoom();
    // Both fingers must exceed the minimum speed; t1 has the smaller movement after the sort, so
    // it is tested first.
    if (!(Length(t1.deltaPosition) / dt > zoom.minPinchSpeed)) return;
    if (!(std::fabs(now - before) > zoom.distanceMargin)) return;
    if (!(Length(t0.deltaPosition) / dt > zoom.minPinchSpeed)) return;
    auto* camera = targetCamera.Get();
    if (camera == nullptr) return;
    // The step depends on time, not on how far the fingers moved: speed 5 over 0.02 seconds
    // changes the size by 0.1. Closing fingers enlarge the size and show more of the map;
    // spreading fingers shrink it.
    float size = camera->OrthographicSize() + (now < before ? zoom.speed * dt : -zoom.speed * dt);
    if (size < zoom.minSize)
        size = zoom.minSize;
    else if (size > zoomSizeMax_)
        size = zoomSizeMax_;
    camera->SetOrthographicSize(size);
}

void MapCameraControl::MoveCamera() {
    auto* transform = CameraTransform();
    if (transform == nullptr) return;
    const Engine::Vector3 position = transform->Position();
    if (autoFocusTarget_) {
        // Covers a share of the remaining distance each frame, for example 5 * 0.02 = 0.1 of it.
        // The cap at 1 prevents overshooting on a long frame.
        const float t = std::clamp(DeltaTime() * autoFocusDamping, 0.0f, 1.0f);
        transform->SetPosition(position + (*autoFocusTarget_ - position) * t);
        return;
    }
    // Negated because the camera has to move against the finger for the map to follow it.
    const Engine::Vector2 move = -currentMoveVector_ * (config ? config->Move().speed : 0.0f);
    // Below the minimum speed the movement becomes zero, so coasting ends instead of creeping on
    // ever more slowly.
    if (Length(move) < (config ? config->Move().minInertialSpeed : 0.0f)) {
        currentMoveVector_ = {};
    } else {
        const float size = GetCameraScale();
        const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
        const float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
        const float aspect = width / height;
        // Converts screen pixels to world units. At size 5 on a screen 1000 high, one pixel is 2 *
        // 5 / 1000 = 0.01 units; with the aspect factor, the horizontal value comes out the same.
        transform->SetPosition(position + Engine::Vector3{move.x * 2.0f * size * aspect / width,
                                                          move.y * 2.0f * size / height, 0.0f});
    }
    // A stop ends the coasting too: the next coasting frame starts from no movement.
    prevMoveVector_ = currentMoveVector_;
}

void MapCameraControl::ClampToBounds() {
    auto* transform = CameraTransform();
    if (transform == nullptr) return;
    const Engine::Vector3 position = transform->Position();
    const Engine::Vector3 clamped = ClampedPosition(position);
    if (!(clamped == position)) transform->SetPosition(clamped);
}

// Returns the position moved just far enough that the view shows nothing outside the bounds. It
// changes no state; without a camera or a screen height the input comes back as it was.
Engine::Vector3 MapCameraControl::ClampedPosition(Engine::Vector3 position) const {
    auto* camera = targetCamera.Get();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    if (camera == nullptr || !(height > 0.0f)) return position;
    // The camera's projection: scene units to pixels from the lower-left corner of the screen.
    const float unitsPerPixel = 2.0f * camera->OrthographicSize() / height;
    // Captures position by reference, so the second call below measures from the already corrected
    // position.
    const auto toScreen = [&](Engine::Vector3 world) {
        return Engine::Vector2{(world.x - position.x) / unitsPerPixel + width * 0.5f,
                               (world.y - position.y) / unitsPerPixel + height * 0.5f};
    };
    const Engine::Vector3 half = boundsSize_ * 0.5f;
    const Engine::Vector2 lowerLeft = toScreen(boundsCentre_ - half);
    // A positive value is a gap between the screen's edge and the map. With bounds from -5 to 5,
    // the camera at x = -3, size 5 and a 1000 by 1000 screen, the map's left edge lies at pixel
    // 300, so x moves by 3 to 0.
    if (lowerLeft.x > 0.0f) position.x += lowerLeft.x * unitsPerPixel;
    if (lowerLeft.y > 0.0f) position.y += lowerLeft.y * unitsPerPixel;
    // Then from where that left the camera.
    const Engine::Vector2 upperRight = toScreen(boundsCentre_ + half);
    // Applied last, so where the view is larger than the bounds, the right and top edges are the
    // ones that line up. With bounds from -4 to 4 and the same view, x = 0 goes first to 1 and
    // then to -1.
    if (upperRight.x < width) position.x -= (width - upperRight.x) * unitsPerPixel;
    if (upperRight.y < height) position.y -= (height - upperRight.y) * unitsPerPixel;
    return position;
}

}  // namespace Vexo
