/*
 * Measures simulated screen cut-outs and checks that the resulting margins reach three components,
 * then checks how a toggle switches two lists of objects. In the safe area tests the area is put
 * on the global Screen first, the module's asynchronous initialisation is run to its end, and only
 * then are the objects activated, so their components meet finished margins. The toggle test moves
 * the harness clock to tell what changes at once from what waits for an animation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Toggle.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Startup.h"
#include "game/UI/Animation/ShowHide/AnimationHideSettingsCircle.h"
#include "game/UI/Extensions/ToggleSceneObjectHelper.h"
#include "game/UI/SafeArea/SafeAreaContent.h"
#include "game/UI/SafeArea/SafeAreaKeyboard.h"
#include "game/UI/SafeArea/SafeAreaModule.h"
#include "game/UI/SafeArea/SafeAreaShift.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::Rect;
using Engine::Vector2;

constexpr int W = 1000;
// At this height 1.5 % is 30 pixels and 2 % is 40, the figures the case table is built on.
constexpr int H = 2000;

// The shared module measured on a 1000x2000 screen, and the three template components on
// objects of a plain scene.
class SafeAreaTest : public ::testing::Test {
protected:
    SafeAreaTest() { Startup::RegisterTemplateTypes(); }
    // Screen holds the safe area statically, so it outlives the fixture. The empty rectangle is
    // the same value as the "none" case and keeps one test's cut-out from reaching the next.
    ~SafeAreaTest() override { Engine::Screen::SetSafeArea({}); }

    // The area has to be set before InitAsync, which runs to completion here on harness time. A
    // failed initialisation is recorded with EXPECT, so the module is still returned and the
    // caller's checks go on.
    std::shared_ptr<SafeAreaModule> Measure(Rect area) {
        Engine::Screen::SetSafeArea(area);
        auto module = SharedData::Get<SafeAreaModule>();
        auto init = module->InitAsync();
        harness.Time().RunUntilDone(init, 30);
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        return module;
    }

    // Declared before the harness, so the services are constructed first and destroyed last.
    Testing::StateServices services;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{W, H, {}}};
};

TEST_F(SafeAreaTest, EachInsetAboveOnePointFivePercentCountsOnItsOwnAndTheComponentsFollow) {
    // Anchors and margins are fractions of the screen, while the keyboard's growth is an amount
    // added to its height.
    struct Case {
        const char* name;
        Rect area;
        bool special;
        Vector2 anchorMin, anchorMax;
        float marginTop, marginBottom;
        float keyboardGrowth;  // with a margin of 10 canvas units
    };
    // In "both" the area runs from y 40 to 1940: 40/2000 gives the bottom 0.02, and the 60 pixels
    // left above give the top 0.03. An inset of exactly 30/2000 = 0.015 does not count, so the
    // limit is exclusive, and an inset in x has no effect.
    const Case cases[] = {
        {"none", {}, false, {0, 0}, {1, 1}, 0.0f, 0.0f, 0.0f},
        {"top 3 %", {0, 0, W, H * 0.97f}, true, {0, 0}, {1, 0.97f}, 0.03f, 0.0f, 0.0f},
        {"bottom 2 %", {0, 40, W, H - 40}, true, {0, 0.02f}, {1, 1}, 0.0f, 0.02f, 30.0f},
        {"both", {0, 40, W, H * 0.97f - 40}, true, {0, 0.02f}, {1, 0.97f}, 0.03f, 0.02f, 30.0f},
        {"exactly 1.5 % each", {0, 30, W, H - 60}, false, {0, 0}, {1, 1}, 0.0f, 0.0f, 0.0f},
        {"an x inset alone", {40, 0, W - 80, H}, false, {0, 0}, {1, 1}, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto module = Measure(c.area);
        EXPECT_EQ(module->IsSpecialSafeArea(), c.special);
        EXPECT_NEAR(module->MarginTop(), c.marginTop, 1e-5f);
        EXPECT_NEAR(module->MarginBottom(), c.marginBottom, 1e-5f);

        auto& content = Engine::SceneObject::Create("Content");
        // Each object stays inactive while it is set up, so its component is first enabled with
        // its fields and starting transform in place.
        content.SetActive(false);
        content.AddComponent<SafeAreaContent>();
        auto& shifted = Engine::SceneObject::Create("Shifted");
        shifted.SetActive(false);
        auto& shift = shifted.AddComponent<SafeAreaShift>();
        shift.addAnchorPos = {0.0f, -60.0f};
        shift.setScale = 0.9f;
        shifted.GetRectTransform()->SetAnchoredPosition({5.0f, 100.0f});
        auto& keys = Engine::SceneObject::Create("Keyboard");
        keys.SetActive(false);
        auto& keyboard = keys.AddComponent<SafeAreaKeyboard>();
        keyboard.heightMargin = 10.0f;
        keys.GetRectTransform()->SetSizeDelta({800.0f, 500.0f});

        for (auto* object : {&content, &shifted, &keys}) object->SetActive(true);
        // Enabled a second time (a popup shown again): nothing moves or grows twice.
        for (auto* object : {&content, &shifted, &keys}) object->SetActive(false);
        for (auto* object : {&content, &shifted, &keys}) object->SetActive(true);

        const auto* rect = content.GetRectTransform();
        EXPECT_NEAR(rect->AnchorMin().x, c.anchorMin.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMin().y, c.anchorMin.y, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().x, c.anchorMax.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().y, c.anchorMax.y, 1e-5f);
        const Vector2 position = shifted.GetRectTransform()->AnchoredPosition();
        // One shift gives 100 - 60 = 40; a second one on the repeated activation would give -20.
        EXPECT_FLOAT_EQ(position.y, c.special ? 40.0f : 100.0f);
        EXPECT_FLOAT_EQ(position.x, 5.0f);
        EXPECT_FLOAT_EQ(shifted.GetRectTransform()->LocalScale().x, c.special ? 0.9f : 1.0f);
        // With a bottom inset the height becomes 530 and has to stay there; growing again on the
        // second activation would make it 560.
        EXPECT_NEAR(keys.GetRectTransform()->SizeDelta().y, 500.0f + c.keyboardGrowth, 1e-3f);
        EXPECT_FLOAT_EQ(keys.GetRectTransform()->SizeDelta().x, 800.0f);

        for (auto* object : {&content, &shifted, &keys}) Engine::SceneObject::Destroy(*object);
        // The local pointer keeps the module alive after Dispose, so its cleared margin can still
        // be read.
        module->Dispose();
        EXPECT_EQ(module->MarginTop(), 0.0f) << "no view, no margin";
    }
}

TEST_F(SafeAreaTest, TheMapCameraReadsATopCutOutAlone) {
    // The area starts at y 0 and ends at 1900, so the top loses 100/2000 = 0.05 and the bottom
    // margin is exactly zero.
    const auto module = Measure({0, 0, W, H * 0.95f});
    EXPECT_NEAR(module->MarginTop(), 0.05f, 1e-5f);
    EXPECT_EQ(module->MarginBottom(), 0.0f);
}

// A toggle driving two lists: the first application at start switches directly, later ones
// play the deactivators of the objects that carry one.
class ToggleSceneObjectHelperTest : public ::testing::Test {
protected:
    ToggleSceneObjectHelperTest() { Startup::RegisterTemplateTypes(); }

    Engine::SceneObject& Animated(const char* name) {
        auto& object = Engine::SceneObject::Create(name);
        // The animation's 0.2 s fits well within the 0.5 s the test advances before it looks for
        // the result.
        object.AddComponent<AnimationHideSettingsCircle>().timeToScale = 0.2f;
        return object;
    }

    Testing::SceneHarness harness;
};

TEST_F(ToggleSceneObjectHelperTest, TheFirstApplicationIsDirectAndLaterOnesPlayTheDeactivators) {
    auto& shown = Animated("ShownWhenOn");
    auto& plain = Engine::SceneObject::Create("PlainWhenOn");
    auto& hidden = Animated("HiddenWhenOn");
    auto& driver = Engine::SceneObject::Create("Driver");
    auto& toggle = driver.AddComponent<Engine::Toggle>();
    // The state is set silently and before the helper exists, so the helper's first application
    // finds the toggle off without a change event.
    toggle.SetIsOnWithoutNotify(false);
    auto& helper = driver.AddComponent<ToggleSceneObjectHelper>();  // no toggle: the one beside it
    helper.toActivate = {Engine::Ref<Engine::SceneObject>(&shown), Engine::Ref<Engine::SceneObject>(&plain)};
    helper.toDeactivate = {Engine::Ref<Engine::SceneObject>(&hidden)};
    // One frame is enough for the first application. With the toggle off the lists act in reverse:
    // toActivate goes off and toDeactivate stays on.
    harness.Frames(1);

    EXPECT_FALSE(shown.ActiveSelf()) << "switched off at once, its deactivator not played";
    EXPECT_FALSE(plain.ActiveSelf());
    EXPECT_TRUE(hidden.ActiveSelf());

    // Switching on is immediate, so for a while the objects of both lists are active together.
    toggle.SetIsOn(true);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_TRUE(plain.ActiveSelf());
    EXPECT_TRUE(hidden.ActiveSelf()) << "its deactivator plays before it goes off";
    harness.Advance(0.5);
    EXPECT_FALSE(hidden.ActiveSelf());

    toggle.SetIsOn(false);
    EXPECT_TRUE(shown.ActiveSelf()) << "animating out";
    EXPECT_FALSE(plain.ActiveSelf()) << "no deactivator: off at once";
    EXPECT_TRUE(hidden.ActiveSelf());
    harness.Advance(0.5);
    EXPECT_FALSE(shown.ActiveSelf());
}

}  // namespace
}  // namespace Vexo
