/*
 * Tests the scene harness itself: spawning views from templates, tapping and dragging elements by
 * path, reading pixels back, and loading sub-scenes. Each test builds its own harness over the
 * fixture assets, spawns a view and asserts that it exists before using it. Asynchronous work
 * finishes only as the test runs harness time or frames, so results are read after that.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Framework/SceneView.h"
#include "game/Framework/View.h"
#include "support/SceneHarness.h"

using namespace Vexo;
using namespace Vexo::Testing;
using Engine::Ref;

namespace {

// A one-button screen: a tap on "Ok" changes its label.
class TapTestView : public Engine::TemplateComponent<TapTestView, View> {
public:
    static constexpr std::string_view Name = "TapTestView";
    // Lists the members bound to the template; taps is left out because only the click handler
    // changes it.
    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(TapTestView, ok, label); }

    Ref<Engine::Button> ok;
    Ref<Engine::Text> label;
    int taps = 0;

    void Init() override {
        View::Init();
        // The handler captures this, so it counts on the view being alive whenever the button is
        // clicked.
        ok->OnClick += [this] {
            ++taps;
            label->SetText("Touché !");
        };
    }
};

// A view that lives only among the built-in resources.
class BadgeView : public Engine::TemplateComponent<BadgeView, View> {
public:
    static constexpr std::string_view Name = "BadgeView";
};

// A scrolling list with one row.
class ListTestView : public Engine::TemplateComponent<ListTestView, View> {
public:
    static constexpr std::string_view Name = "ListTestView";
    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(ListTestView, scroll, content); }
    Ref<Engine::ScrollRect> scroll;
    Ref<Engine::RectTransform> content;
};

// The 540x960 size matters to the pixel positions checked below, which are worked out at half the
// reference size. The asset path starts from the source directory, so it does not depend on where
// the tests are run.
SceneHarness::Options FixtureAssets() {
    SceneHarness::Options options;
    options.width = 540;
    options.height = 960;
    options.assets = std::filesystem::path(VEXO_SOURCE_DIR) / "tests" / "fixtures" / "assets";
    return options;
}

}  // namespace

TEST(SceneHarnessTest, TapsAButtonByItsPathInTheTemplate) {
    Engine::ComponentTypes::Register<TapTestView>();
    SceneHarness harness(FixtureAssets());
    auto view = harness.Spawn<TapTestView>();
    ASSERT_TRUE(view);

    EXPECT_TRUE(harness.Tap("TapTestView/Window/Ok"));
    EXPECT_EQ(view->taps, 1);
    EXPECT_EQ(view->label->GetText(), "Touché !");

    EXPECT_FALSE(harness.Tap("TapTestView/Window/Cancel")) << "no such element";
    // This overload takes a root object and a path relative to it, instead of a full path from the
    // view's name.
    EXPECT_TRUE(harness.Tap(view->Owner(), "Window")) << "the background takes a tap beside the button";
    EXPECT_EQ(view->taps, 1);
    // Tap reports whether the named element itself took the tap, not whether anything did. Here it
    // returns false although the button behind the label is clicked and the count goes from 1 to
    // 2.
    EXPECT_FALSE(harness.Tap(view->Owner(), "Window/Ok/Label")) << "the label is no raycast target";
    EXPECT_EQ(view->taps, 2) << "the tap went through the label to its button, as a finger's would";

    // A button that is not interactable still takes the tap, so Tap returns true while OnClick is
    // not raised.
    view->ok->SetInteractable(false);
    harness.Frames(1);
    EXPECT_TRUE(harness.Tap("TapTestView/Window/Ok"));
    EXPECT_EQ(view->taps, 2) << "a button switched off ignores the tap";
}

TEST(SceneHarnessTest, WritesWhatThePlayerSees) {
    Engine::ComponentTypes::Register<TapTestView>();
    SceneHarness harness(FixtureAssets());
    auto view = harness.Spawn<TapTestView>();
    ASSERT_TRUE(view);

    const auto file = std::filesystem::path(::testing::TempDir()) / "vexo-harness" / "tap-test-view.png";
    // Removing a file left by an earlier run means the size check can only see the one written
    // now. It is no error if there is none.
    std::filesystem::remove(file);
    ASSERT_TRUE(harness.SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);

    // At half the reference size the button (400x200, 300 below the centre) spans x 170..370,
    // y 580..680 from the top; its label is drawn over its middle.
    const Engine::Color button = harness.PixelAt(180, 590);
    // The sampled point lies 10 pixels inside the button's corner at (170, 580), clear of the
    // label. The tolerance of 0.02 is about 5 steps of 255.
    EXPECT_NEAR(button.r, 0xe0 / 255.0f, 0.02f);
    EXPECT_NEAR(button.g, 0x30 / 255.0f, 0.02f);
    // The point (20, 20) is outside the button's span, so it shows the window behind it.
    const Engine::Color window = harness.PixelAt(20, 20);
    EXPECT_NEAR(window.b, 0x40 / 255.0f, 0.02f);
}

TEST(SceneHarnessTest, TemplatesComeFromTheCatalogueThenFromTheBuiltInResources) {
    SceneHarness harness(FixtureAssets());
    auto badge = harness.Spawn<BadgeView>();
    ASSERT_TRUE(badge) << "found among the built-in resources";
    EXPECT_TRUE(badge->IsValid());
    EXPECT_NE(harness.Find("BadgeView/Icon"), nullptr);

    // The spawner is called directly here to get the task itself, whose failure can then be
    // examined.
    auto missing = harness.Spawner().SpawnAsync<BadgeView>("NoSuchView");
    ASSERT_TRUE(harness.Time().RunUntilDone(missing, 5));
    ASSERT_TRUE(missing.IsFaulted());
    // Result rethrows the stored error. The fault is asserted first because this block checks
    // nothing if no exception comes.
    try {
        (void)missing.Result();
    } catch (const std::exception& error) {
        EXPECT_STREQ(
            error.what(),
            "[BuiltInTemplateCreateObjectHandler] Failed to instantiate a template for key=NoSuchView and "
            "no fallback handler was set.");
    }
    EXPECT_EQ(harness.Find("NoSuchView"), nullptr);
}

TEST(SceneHarnessTest, ASceneViewBringsItsSceneAndTakesItAway) {
    SceneHarness harness(FixtureAssets());
    auto view = harness.Spawn<SceneView>("MapSceneView");
    ASSERT_TRUE(view);
    auto& scenes = Engine::SceneManager::Main();
    Engine::Scene* bonus = scenes.FindScene("BonusScene");
    ASSERT_NE(bonus, nullptr) << "loaded beside the current scene";
    EXPECT_NE(bonus->Find("BonusWorld/Chest"), nullptr);
    EXPECT_NE(&scenes.ActiveScene(), bonus) << "the view's scene stays the active one";

    // The bonus pointer must not be used once the view is disposed, as its scene goes away. The
    // scene is therefore looked up again by name after two frames, which give the unloading time
    // to finish.
    view->Dispose();
    harness.Frames(2);
    EXPECT_EQ(scenes.FindScene("BonusScene"), nullptr);
    EXPECT_FALSE(view);
}

TEST(SceneHarnessTest, ASubSceneThatCannotLoadEndsWithTheCataloguesError) {
    SceneHarness harness(FixtureAssets());
    // The sub-scene is loaded without a view around it, so the error comes straight from its own
    // task.
    SubScene missing;
    missing.sceneFile = "NoSuchScene";
    auto load = missing.LoadAsync(Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(harness.Time().RunUntilDone(load, 5));
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.Result(), Engine::AssetError);
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(Engine::SceneManager::Main().FindScene("NoSuchScene"), nullptr);
}

TEST(SceneHarnessTest, DragsAScrollViewByScreenPixels) {
    SceneHarness harness(FixtureAssets());
    auto list = harness.Spawn<ListTestView>();
    ASSERT_TRUE(list);
    int rowTaps = 0;
    harness.Find("ListTestView/Viewport/Content/Row")->GetComponent<Engine::Button>()->OnClick +=
        [&] { ++rowTaps; };
    // This tap proves that the row reacts to clicks, which gives meaning to the unchanged count
    // after the drag.
    EXPECT_TRUE(harness.Tap("ListTestView/Viewport/Content/Row"));
    EXPECT_EQ(rowTaps, 1);

    // Five moves of 80 pixels up; the list follows from where the drag began, after the first.
    const float before = list->content->AnchoredPosition().y;
    ASSERT_TRUE(harness.Drag("ListTestView/Viewport/Content/Row", {0, 400}, 5));
    // The first of the five moves only begins the drag, which leaves 4 x 80 = 320.
    EXPECT_NEAR(list->content->AnchoredPosition().y - before, 320.0f, 1.0f);
    EXPECT_EQ(rowTaps, 1) << "a drag over a row is no tap on it";
}
