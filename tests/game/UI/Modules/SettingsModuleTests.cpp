#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Models/GameState.h"
#include "game/Startup.h"
#include "game/UI/Modules/SettingsModule.h"
#include "support/RecordingRouter.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

// The overlay on its own template, over a saved state whose music is off.
class SettingsOverlayTest : public ::testing::Test {
protected:
    SettingsOverlayTest() {
        Startup::RegisterTemplateTypes();
        GameState saved;
        saved.GamePreferences.MusicEnabled = false;
        saved.GamePreferences.SoundFxEnabled = true;
        // Stored before the provider is registered, so that the first load already finds music off
        // and sound on. The two differ so that a mix-up of the switches would show.
        services.StoreState(saved);
        provider = services.RegisterStateProvider();
        // Counts the saves the provider reports, which lets a test tell one write from none or
        // two.
        provider->OnSave().Subscribe([this](const std::shared_ptr<GameState>&) { ++saves; });
        Services::Register<ISoundSystem>(sound);
        // The overlay lays its buttons out for the routed screen.
        Services::Register<IRouter>(std::make_shared<Testing::RecordingRouter>());
        module = SharedData::Get<SettingsModule>();
    }

    SettingsModuleView* Build() {
        auto init = module->InitAsync();
        // Nothing advances by itself here: the build finishes because the harness steps its clock
        // until the task is done or the limit of 60 is reached.
        harness.Time().RunUntilDone(init, 60);
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        harness.Frames(2);
        return module->View().Get();
    }

    // Where the overlay's buttons stand once its animations have played.
    Engine::Vector2 ControlsPosition() {
        // A reading also moves the clock on by a second, so slides that are still running reach
        // their end first.
        harness.Advance(1.0);
        return module->View()->Owner().Find("Content/Controls")->GetRectTransform()->AnchoredPosition();
    }

    GameState& Stored() {
        // Goes through the provider instead of the view, so a check on the result shows that a
        // switch reached the stored state.
        auto load = provider->LoadStateAsync();
        harness.Time().RunUntilDone(load, 10);
        return *load.Result();
    }

    // Members are destroyed in reverse order: the references to the module, the sound system and
    // the provider are released before the harness and the services go.
    Testing::StateServices services;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<GameStateProvider> provider;
    std::shared_ptr<Testing::RecordingSoundSystem> sound = std::make_shared<Testing::RecordingSoundSystem>();
    std::shared_ptr<SettingsModule> module;
    int saves = 0;
};

TEST_F(SettingsOverlayTest, TheSwitchesStartStoredAndASwitchWritesOnceAndClicks) {
    auto* view = Build();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Music()->IsOn());
    EXPECT_TRUE(view->Sound()->IsOn());
    EXPECT_EQ(saves, 0) << "taking the stored values writes nothing";
    EXPECT_TRUE(sound->calls.empty());
    // Help and review always; of the buttons that follow the screen, back before any route.
    for (auto* shown : {view->Help(), view->Review(), view->Back()})
        EXPECT_TRUE(shown->Owner().ActiveSelf()) << shown->Owner().Name();
    for (auto* hidden : {view->Preferences(), view->Home()})
        EXPECT_FALSE(hidden->Owner().ActiveSelf()) << hidden->Owner().Name();

    // The log keeps its order: the music is turned on first, then the click plays. It is not
    // cleared afterwards, so the next check expects these two entries followed by two more.
    view->Music()->SetIsOn(true);
    harness.Frames(3);
    EXPECT_TRUE(Stored().GamePreferences.MusicEnabled);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(sound->calls, (std::vector<std::string>{"music on", "play click"}));

    view->Sound()->SetIsOn(false);
    harness.Frames(3);
    EXPECT_FALSE(Stored().GamePreferences.SoundFxEnabled);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(sound->calls, (std::vector<std::string>{"music on", "play click", "sound off", "play click"}));

    // An event that carries the stored value changes nothing.
    view->Music()->OnValueChanged.Raise(true);
    harness.Frames(3);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(sound->calls.size(), 4u);
}

TEST_F(SettingsOverlayTest, HideScopedCollapsesAndHidesAndItsDisposalShowsAgain) {
    auto* view = Build();
    ASSERT_NE(view, nullptr);
    const Engine::Vector2 shown = ControlsPosition();
    // Opened first, otherwise the collapse caused by hiding could not be seen.
    module->SetExpanded(true);
    EXPECT_TRUE(view->OpenSettings()->IsOn());

    auto hidden = SettingsModule::HideScoped();
    EXPECT_FALSE(module->IsVisible());
    EXPECT_FALSE(view->OpenSettings()->IsOn()) << "hiding collapses the panel";
    EXPECT_GT(ControlsPosition().x, shown.x + 100.0f) << "slid out to the right";

    hidden.Dispose();
    EXPECT_TRUE(module->IsVisible());
    EXPECT_FLOAT_EQ(ControlsPosition().x, shown.x);
}

TEST_F(SettingsOverlayTest, VisibilityAskedBeforeTheViewIsUpIsAppliedOnceItIs) {
    // These requests arrive with no view to act on: expanded, hidden, shown, hidden. The last one
    // counts, so the view comes up collapsed and slid out.
    module->SetExpanded(true);
    auto scope = SettingsModule::HideScoped();
    module->SetVisible(true);
    module->SetVisible(false);
    auto first = module->InitAsync();
    // Called before the clock has moved, so the first build has had no frames from the harness.
    // Completion of this second task does not mean that the view is up; the test waits on the
    // first one for that.
    auto second = module->InitAsync();
    EXPECT_TRUE(second.IsCompleted()) << "a second build returns at once";
    harness.Time().RunUntilDone(first, 60);
    auto* view = module->View().Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(harness.Spawner().LiveObjectsOf("SettingsModuleView"), 1u);
    EXPECT_FALSE(view->OpenSettings()->IsOn());
    const float hiddenX = ControlsPosition().x;
    // Disposing the scope shows the overlay even though SetVisible(false) was the latest direct
    // call: the scope's end is itself a request to show.
    scope.Dispose();
    EXPECT_LT(ControlsPosition().x, hiddenX - 100.0f) << "the last request, shown, is applied";
}

TEST_F(SettingsOverlayTest, DisposeThenInitBuildsAFreshOverlayOnTheStoredSwitches) {
    auto* first = Build();
    ASSERT_NE(first, nullptr);
    first->Music()->SetIsOn(true);
    harness.Frames(3);
    const Engine::Ref<SettingsModuleView> old = module->View();

    module->Dispose();
    // Holds as soon as Dispose returns, before another frame has run.
    EXPECT_FALSE(module->IsInitialized());
    harness.Frames(5);
    auto* second = Build();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, old.Get());
    EXPECT_TRUE(second->Music()->IsOn()) << "the switch stored by the first overlay";
    // Compared as a difference, because the first overlay has already saved. A rise of 2 would
    // mean that a listener of the disposed overlay still reacts.
    const int before = saves;
    second->Sound()->SetIsOn(false);
    harness.Frames(3);
    EXPECT_EQ(saves, before + 1) << "the new toggles are wired, the old ones are not";
}

}  // namespace
}  // namespace Vexo
