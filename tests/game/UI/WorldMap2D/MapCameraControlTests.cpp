/*
 * Runs the map camera frame by frame on virtual time with hand-fed touches, and checks dragging,
 * coasting, auto focus, muting, zooming, the map's bounds and taps. Finger events are queued in
 * the touch list, become visible at its next frame, and are then read by the camera when time
 * advances. Press, Drag and Lift share one stored finger position, so they have to be called in
 * that order. One test replaces the fixture's configuration with the shipped files to check the
 * real layout, and the last one tests the touch list without a camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/data/Json.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/Camera.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"
#include "game/UI/WorldMap2D/MapChestView.h"
#include "support/RecordingServices.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

// The view the camera component sits in.
class HostView final : public Engine::TemplateComponent<HostView, View> {
public:
    static constexpr std::string_view Name = "MapCameraHostView";
    HostView() = default;
    HostView(const HostView&) = default;
};

// A map camera under a valid view on a 1080x1920 screen, fed by its own touch list; the
// configuration moves the map with the finger at 60 frames a second.
class CameraFixture : public testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    // The order matters: preferences and screen size come before any object, and the camera gets
    // its configuration, touch source and parent view before the first frame, in which it starts.
    // Only after that is it sized for three worlds and moved.
    void SetUp() override {
        Engine::Preferences::Open(prefsFolder_ / "prefs.db");
        Engine::Screen::SetSize(1080, 1920);
        auto& root = Engine::SceneObject::Create("Map");
        root_ = &root;
        view_ = &root.AddComponent<HostView>();
        view_->SetIsValid(true);
        auto& cameraObject = Engine::SceneObject::Create("Camera", &root);
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera_ = &cameraObject.AddComponent<Engine::Camera>();
        control_ = &cameraObject.AddComponent<MapCameraControl>();
        config_ = std::make_shared<MapCameraConfig>();
        config_->move = {0.5f, 0.5f, 60.0f};
        config_->zoom = {2.0f, 60.0f, 7.0f, 4.0f};
        config_->clamp = {40};
        control_->config = config_;
        control_->map = std::make_shared<MapViewPixelConfig>();
        control_->targetCamera = camera_;
        // Three entries, which is exactly what the folding test fills with its movements of 6, 12
        // and 24 pixels.
        control_->moveBufferSize = 3;
        control_->autoFocusDamping = 4.0f;
        control_->SetTouchSource(&touches_);
        control_->SetParentView(view_);
        sounds_ = std::make_shared<Testing::RecordingSoundSystem>();
        Services::Register<ISoundSystem>(sounds_);
        time_.Frame(Dt);  // the component starts
        control_->InitForWorlds(3);
        // Well inside a three-world map, so that clamping stays out of the way.
        control_->MoveInstantly({0.0f, 10.0f, 0.0f});
    }

    // The map goes first, while its services and preferences are still there. The preferences are
    // closed before the temporary folder that holds their file is destroyed along with the other
    // members.
    void TearDown() override {
        Engine::SceneObject::Destroy(*root_);
        Services::Clear();
        Engine::Preferences::Close();
    }

    // One frame with the touches as the input would list them.
    void Frame() {
        // The touch list has to step first. The other way round, the camera would read the
        // previous frame's touches and each check would be one frame off.
        touches_.NextFrame();
        time_.Frame(Dt);
    }
    // The delta is per frame, not for the whole drag: {10, 0} over 6 frames moves the finger 60
    // pixels. Needs a Press before it, which puts finger 1 down and sets the starting point.
    void Drag(Vector2 delta, int frames) {
        for (int i = 0; i < frames; ++i) {
            at_ += delta;
            touches_.FingerMove(1, at_);
            Frame();
        }
    }
    // Starts in the middle of the 1080x1920 screen and uses up one frame, the one in which the
    // touch shows as Began.
    void Press() {
        at_ = {540.0f, 960.0f};
        touches_.FingerDown(1, at_);
        Frame();
    }
    // Lifts at the last position, so the release adds no movement of its own.
    void Lift() {
        touches_.FingerUp(1, at_);
        Frame();
    }
    Vector3 Position() const { return control_->GetCameraPosition(); }

    Testing::TempFolder prefsFolder_;
    Testing::VirtualTime time_;
    Engine::TouchInput touches_;
    Engine::SceneObject* root_ = nullptr;
    HostView* view_ = nullptr;
    Engine::Camera* camera_ = nullptr;
    MapCameraControl* control_ = nullptr;
    std::shared_ptr<MapCameraConfig> config_;
    std::shared_ptr<Testing::RecordingSoundSystem> sounds_;
    Vector2 at_;
};

// A movement that reaches the camera leaves two traces: it cancels the auto focus and fills the
// move vector. After the first 30 pixels both must be missing, and after the next 30 the focus
// must be gone and the map must have moved.
TEST_F(CameraFixture, TheFirstMovementAfterSizingIsSwallowedThenTheMapFollowsTheFinger) {
    control_->SetAutoFocus({1.0f, 10.0f, 0.0f});
    Press();
    const Vector3 start = Position();
    at_ += Vector2{30.0f, 0.0f};
    touches_.FingerMove(1, at_);
    touches_.NextFrame();
    control_->SetAutoFocus(start);  // pinned in place: only a fed movement could move it
    time_.Frame(Dt);
    EXPECT_TRUE(control_->AutoFocusTarget().has_value()) << "the swallowed movement cancels nothing";
    EXPECT_EQ(control_->CurrentMoveVector(), Vector2{});

    Drag({30.0f, 0.0f}, 1);
    EXPECT_FALSE(control_->AutoFocusTarget().has_value());
    EXPECT_LT(Position().x, start.x) << "a finger moving right pulls the view left";
}

// Going from the oldest entry to the newest, each step averages the result so far with the next
// entry. With three entries the weights are 1/4, 1/4 and 1/2: 1.5 + 3 + 12 = 16.5.
TEST_F(CameraFixture, TheBufferFoldsItsEntriesNewestWeighingHalf) {
    Press();
    Drag({6.0f, 0.0f}, 1);  // swallowed
    Drag({6.0f, 0.0f}, 1);
    Drag({12.0f, 0.0f}, 1);
    Drag({24.0f, 6.0f}, 1);
    // Buffer (oldest first): 6, 12, 24 pixels times dt; fold: 6 -> 9 -> 16.5.
    EXPECT_NEAR(control_->CurrentMoveVector().x, 16.5f * Dt, 1e-5f);
    // Only the last movement has a y part, so the fold goes 0, 0, (0 + 6) / 2 = 3.
    EXPECT_NEAR(control_->CurrentMoveVector().y, 3.0f * Dt, 1e-5f);
}

TEST_F(CameraFixture, AfterTheFingerLiftsTheMapCoastsAndStops) {
    Press();
    Drag({10.0f, 0.0f}, 6);
    const float moving = control_->PrevMoveVector().x;
    ASSERT_GT(moving, 0.0f);
    Lift();
    // The frame that lifts the finger already halves the last movement, instead of dropping it to
    // zero.
    EXPECT_NEAR(control_->CurrentMoveVector().x, moving * 0.5f, 1e-6f);
    Vector3 before = Position();
    Frame();
    EXPECT_LT(Position().x, before.x) << "still coasting";
    // Half a second of frames lets the coasting run out. After that the position must not change
    // at all from one frame to the next.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(control_->PrevMoveVector(), Vector2{});
    before = Position();
    Frame();
    EXPECT_EQ(Position().x, before.x);
}

TEST_F(CameraFixture, AHeldFingerCancelsAutoFocusButAQuickTapDoesNot) {
    // The swallowed first movement is spent on a first drag.
    Press();
    Drag({5.0f, 0.0f}, 1);
    Lift();
    // Lets anything left from the first touch die away, so that what follows comes from the focus
    // alone.
    for (int i = 0; i < 40; ++i) Frame();

    control_->SetAutoFocus({2.0f, 12.0f, 0.0f});
    // Down and up arrive before the same frame, yet the list spreads them over two: Began, then
    // Ended. The finger is never seen as held or moving, so the focus survives.
    touches_.FingerDown(1, {100.0f, 100.0f});
    touches_.FingerUp(1, {100.0f, 100.0f});
    Frame();  // Began
    Frame();  // Ended
    EXPECT_TRUE(control_->AutoFocusTarget().has_value());
    const Vector3 pulled = Position();
    // The only drag so far was swallowed, so x was still 0 when the focus was set, and any gain
    // comes from its pull towards 2.
    EXPECT_GT(pulled.x, 0.0f) << "the focus still pulls";

    Press();
    // Without a new event the finger shows as Stationary, and that is what counts as holding. The
    // Began frame in Press is not enough to cancel the focus.
    Frame();  // Stationary
    EXPECT_FALSE(control_->AutoFocusTarget().has_value());
}

TEST_F(CameraFixture, AMutedCameraStopsCoastingAndIgnoresTapsButFollowsItsFocus) {
    Press();
    Drag({10.0f, 0.0f}, 6);
    // Leaves the map coasting, so the mute below has a movement to stop. Unmuted, the next frame
    // would shift x.
    Lift();
    auto scope = control_->MuteScope();
    const Vector3 before = Position();
    Frame();
    EXPECT_EQ(Position().x, before.x);
    // Muting blocks what comes from the fingers, not movement ordered by code: the camera still
    // travels towards x 3.
    control_->SetAutoFocus({3.0f, 10.0f, 0.0f});
    Frame();
    EXPECT_GT(Position().x, before.x);
    scope.Dispose();
    EXPECT_FALSE(control_->Mute());
}

// Scopes are not counted: ending any of them switches the mute off, even while an outer one is
// open. The outer one then ends with nothing left to change. Code that must stay muted cannot rely
// on its own scope if something it calls opens another; a blocker holds more firmly.
TEST_F(CameraFixture, NestedMuteScopesUnmuteWhenTheInnerOneEnds) {
    auto outer = control_->MuteScope();
    auto inner = control_->MuteScope();
    EXPECT_TRUE(control_->Mute());
    inner.Dispose();
    EXPECT_FALSE(control_->Mute()) << "the scope does not restore what it found";
    outer.Dispose();
    EXPECT_FALSE(control_->Mute());
}

TEST_F(CameraFixture, ARegisteredBlockerMutesUntilItIsRemoved) {
    MapCameraControl::IBlocker blocker;
    control_->AddBlocker(&blocker);
    // Added twice but removed once below, and the camera is then unmuted: a repeated registration
    // does not need a second removal. The camera is given a plain pointer, so a blocker has to be
    // removed before it is destroyed.
    control_->AddBlocker(&blocker);
    EXPECT_TRUE(control_->Mute());
    control_->SetMute(false);
    EXPECT_TRUE(control_->Mute()) << "a blocker mutes whatever the switch says";
    control_->RemoveBlocker(&blocker);
    EXPECT_FALSE(control_->Mute());
}

// Two fingers 400 pixels apart that each move `speed` pixels a second along x, the distance
// between them changing by `change` pixels.
struct PinchCase {
    const char* what;
    float speed;
    float change;
    int expectedSign;  // of the size change: +1 zooms out, -1 zooms in, 0 none
};

TEST_F(CameraFixture, APinchZoomsOnlyWhenBothFingersAreFastAndTheDistanceChangesEnough) {
    const PinchCase cases[] = {
        {"spreading fast zooms in", 600.0f, 10.0f, -1},
        {"closing fast zooms out", 600.0f, -10.0f, +1},
        {"one pixel a frame is too slow", 59.0f, 2.0f, 0},
        {"a change within the margin is no pinch", 600.0f, 2.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to 8 for each case, which lies below the widest size of about 9.1 and leaves room
        // for a step in either direction.
        control_->SetScale(8.0f);
        // Each finger moves half the change, at the case's speed (the rest of it up or down).
        const float along = c.change / 2.0f;
        const float step = c.speed * Dt;
        // Gives each finger the sideways part that brings its path to the wanted length: at 600
        // pixels a second a step is 10 pixels, with 5 along x and about 8.66 across. In the slow
        // case the step of 0.98 is shorter than the 1 pixel along x, so max turns the negative
        // difference into 0 and the finger moves straight along x.
        const float across = std::sqrt(std::max(0.0f, step * step - along * along));
        touches_.FingerDown(1, {340.0f, 960.0f});
        touches_.FingerDown(2, {740.0f, 960.0f});
        // Shows both fingers as Began at their starting places, so that the following frame
        // contains the only movement and at most one zoom step.
        Frame();
        touches_.FingerMove(1, {340.0f - along, 960.0f + across});
        touches_.FingerMove(2, {740.0f + along, 960.0f + across});
        Frame();
        const float change = control_->GetCameraScale() - 8.0f;
        if (c.expectedSign == 0)
            EXPECT_EQ(change, 0.0f);
        else
            EXPECT_NEAR(change, c.expectedSign * 4.0f * Dt, 1e-5f);
        // Ends both touches, so the next case can put the same two fingers down afresh.
        touches_.FingerUp(1, {0, 0});
        touches_.FingerUp(2, {0, 0});
        Frame();
    }
}

TEST_F(CameraFixture, ZoomStopsAtTheSizeWhereTheMapFillsTheScreenWidth) {
    // The camera's size is half the view's height. Half of the map's width, 5.12, times 1920 /
    // 1080 gives about 9.10, the size at which the view is exactly as wide as the map.
    const float widest = 10.24f * 0.5f * 1920.0f / 1080.0f;
    EXPECT_NEAR(control_->ZoomSizeMax(), widest, 1e-4f);
    // Starts closer to the limit than one zoom step, 0.01 against about 0.067, so the very first
    // step would overshoot without the clamp.
    control_->SetScale(widest - 0.01f);
    touches_.FingerDown(1, {340.0f, 960.0f});
    touches_.FingerDown(2, {740.0f, 960.0f});
    Frame();
    // Each frame brings the fingers 40 pixels nearer, from 400 down to 200, so the pinch keeps
    // zooming out against the limit.
    for (int i = 1; i <= 5; ++i) {
        touches_.FingerMove(1, {340.0f + 20.0f * static_cast<float>(i), 960.0f});
        touches_.FingerMove(2, {740.0f - 20.0f * static_cast<float>(i), 960.0f});
        Frame();
    }
    EXPECT_FLOAT_EQ(control_->GetCameraScale(), control_->ZoomSizeMax());
}

TEST_F(CameraFixture, AWheelStepZoomsAroundTheCursor) {
    control_->SetScale(8.0f);
    touches_.Wheel({540.0f, 960.0f}, 1.0f);
    Frame();
    EXPECT_NEAR(control_->GetCameraScale(), 8.0f - 4.0f * Dt, 1e-5f) << "a turn up zooms in";
    touches_.Wheel({540.0f, 960.0f}, -1.0f);
    // The opposite turn undoes the first: 8 down to about 7.933, then back to 8.
    Frame();
    EXPECT_NEAR(control_->GetCameraScale(), 8.0f, 1e-5f);
    // A wheel turn is delivered as two touches, like a pinch. They must be gone after another
    // frame, or they would go on as fingers held on the map.
    EXPECT_EQ(touches_.TouchCount(), 2) << "the wheel's fingers last one frame";
    Frame();
    EXPECT_EQ(touches_.TouchCount(), 0);
}

TEST_F(CameraFixture, TheViewStaysInsideTheMapLowerLeftFirstThenUpperRight) {
    control_->InitForWorlds(1);
    control_->SetScale(7.0f);
    // One world with its margins: 16 + 760 + 40 pixels high, centred 0.12 below the origin;
    // the view is narrower than the map but taller.
    const float halfWidth = 7.0f * 1080.0f / 1920.0f;
    const float top = -0.12f + 4.08f;
    control_->MoveInstantly({-100.0f, -100.0f, 0.0f});
    EXPECT_NEAR(Position().x, -5.12f + halfWidth, 1e-4f);
    EXPECT_NEAR(Position().y, top - 7.0f, 1e-4f) << "the top edge is held at the map's top";
    control_->MoveInstantly({100.0f, 100.0f, 0.0f});
    EXPECT_NEAR(Position().x, 5.12f - halfWidth, 1e-4f);
    EXPECT_NEAR(Position().y, top - 7.0f, 1e-4f);
    // Both moves were given z 0, yet the camera keeps the -10 from the setup.
    EXPECT_EQ(Position().z, -10.0f) << "depth never changes";
}

// What the game ships: the camera's and the map's configuration, the first level's place, the
// marker's tap box and the row of buttons along the screen's bottom.
struct ShippedMap {
    static Engine::JsonValue Asset(const std::string& file) {
        return Engine::Json::Parse(
            Testing::TempFolder::Read(std::filesystem::path(VEXO_SOURCE_DIR) / "assets" / file));
    }
    // The object named `name` in a view template, depth first.
    static const Engine::JsonValue* Find(const Engine::JsonValue& node, const std::string& name) {
        if (node.value("name", "") == name) return &node;
        if (!node.contains("children")) return nullptr;
        for (const auto& child : node["children"])
            if (const auto* found = Find(child, name)) return found;
        return nullptr;
    }
    // Takes the first component of that type and throws if there is none, so a changed template
    // fails the test with the names of the type and the object.
    static const Engine::JsonValue& Component(const Engine::JsonValue& node, const std::string& type) {
        for (const auto& component : node["components"])
            if (component["type"] == type) return component;
        throw std::runtime_error("no " + type + " on " + node.value("name", ""));
    }
};

// Dragged to the map's lower end, the first level's marker must come wholly clear of the
// buttons along the bottom at every zoom, or the player has to zoom to reach it.
TEST_F(CameraFixture, TheFirstLevelCanBeDraggedClearOfTheBottomButtonsAtEveryZoom) {
    *config_ = Engine::Json::Deserialize<MapCameraConfig>(
        ShippedMap::Asset("configs/MapCameraConfig.json").dump(), true);
    const auto map = std::make_shared<MapViewPixelConfig>(Engine::Json::Deserialize<MapViewPixelConfig>(
        ShippedMap::Asset("configs/MapViewPixelConfig.json").dump(), true));
    // The map configuration is swapped for a new object, while the camera's was overwritten in
    // place through the pointer it already shares. Both are done before the camera is sized again
    // below.
    control_->map = map;
    const auto worlds = ShippedMap::Asset("configs/WorldsViewConfig.json");
    const auto& first = worlds["worldInfos"][0]["archetypeData"]["levelPositions"][0];
    const Vector3 level = map->MarkerPosition(0, {first["x"].get<int>(), first["y"].get<int>()});
    const auto markerTemplate = ShippedMap::Asset("views/MapLevelViewStep1.json");
    // The box's full height is halved and multiplied by the marker's own scale, which gives the
    // distance from its centre to its edge in world units.
    const float halfHeight = ShippedMap::Component(markerTemplate, "BoxCollider2D")["size"][1].get<float>() *
                             0.5f *
                             ShippedMap::Component(markerTemplate, "Transform")["localScale"][1].get<float>();
    // The screen is the canvas's reference size, so the template's pixels are the screen's.
    const auto view = ShippedMap::Asset("views/WorldMapView.json");
    const auto* buttons = ShippedMap::Find(view, "Buttons");
    ASSERT_NE(buttons, nullptr);
    const auto& rect = ShippedMap::Component(*buttons, "RectTransform");
    // The rectangle's y plus half its height is its upper edge, counted from the bottom of the
    // screen for a bar anchored there with its pivot in the middle.
    const float barTop = rect["anchoredPosition"][1].get<float>() + rect["sizeDelta"][1].get<float>() * 0.5f;

    control_->InitForWorlds(5);
    // The two ends of the zoom range: the closest view and the widest.
    for (const float size : {config_->Zoom().minSize, control_->ZoomSizeMax()}) {
        SCOPED_TRACE(size);
        control_->SetScale(size);
        // The y of -100 lies far below the map, so the clamp leaves the camera at the lowest place
        // a player could drag it to.
        control_->MoveInstantly({level.x, -100.0f, 0.0f});
        // Screen y grows upwards, so a marker clear of the bar has its lower edge at or above the
        // bar's top. The second check keeps its upper edge on the screen as well.
        const float markerBottom = camera_->WorldToScreenPoint({level.x, level.y - halfHeight, 0.0f}).y;
        EXPECT_GE(markerBottom, barTop) << "the marker's tap box ends below the buttons' top";
        EXPECT_LT(camera_->WorldToScreenPoint({level.x, level.y + halfHeight, 0.0f}).y, 1920.0f);
    }
}

TEST_F(CameraFixture, ATapClicksTheMarkerUnderItUnlessMuted) {
    auto& marker = Engine::SceneObject::Create("Chest", root_);
    marker.AddComponent<Engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
    auto& chest = marker.AddComponent<MapChestView>();
    chest.Initialize("A1", nullptr, true);
    marker.GetTransform().SetPosition({1.0f, 11.0f, 0.0f});
    std::string clicked;
    chest.OnClick().Subscribe([&](std::string id) { clicked = id; });
    // The tap is aimed through the camera itself, so it hits the marker's centre whatever the
    // current zoom is.
    const Vector3 screen = camera_->WorldToScreenPoint({1.0f, 11.0f, 0.0f});
    Engine::PointerEventData tap;
    tap.position = {screen.x, screen.y};

    auto mute = control_->MuteScope();
    control_->OnPointerClick(tap);
    EXPECT_EQ(clicked, "");
    mute.Dispose();
    control_->OnPointerClick(tap);
    EXPECT_EQ(clicked, "A1");
    // One click sound after two taps: the muted tap was silent too.
    EXPECT_EQ(sounds_->Count("play click"), 1);

    tap.position = {screen.x + 300.0f, screen.y};
    clicked.clear();
    control_->OnPointerClick(tap);
    EXPECT_EQ(clicked, "") << "nothing lies there";
}

// Events wait until NextFrame, which shows one phase per finger: Began, Moved or Stationary, then
// Ended. An ended touch is listed for one frame and then removed.
TEST(TouchInputTest, AFingerShowsEachPhaseOnceAndATapWithinOneFrameStillBegins) {
    Engine::TouchInput input;
    input.FingerDown(7, {10.0f, 10.0f});
    input.NextFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    input.FingerMove(7, {15.0f, 10.0f});
    input.NextFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    // The delta is measured from the position shown in the previous frame: 15 - 10 = 5.
    EXPECT_EQ(input.Touches()[0].deltaPosition, (Vector2{5.0f, 0.0f}));
    input.NextFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    input.FingerUp(7, {15.0f, 12.0f});
    input.NextFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    input.NextFrame();
    EXPECT_EQ(input.TouchCount(), 0);

    // Both events fall before one frame. Ended is held back to the following frame, so a reader
    // that looks once per frame cannot miss a quick tap.
    input.FingerDown(8, {1.0f, 1.0f});
    input.FingerUp(8, {1.0f, 1.0f});
    input.NextFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    input.NextFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);

    input.FingerDown(9, {1.0f, 1.0f});
    // Drops the ended finger 8 and shows finger 9 as Began, so index 0 is the new finger when
    // everything is cancelled.
    input.NextFrame();
    input.CancelAll();
    input.NextFrame();
    // Canceled takes the place of Ended and, like it, lasts a single frame.
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
    input.NextFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace Vexo
