#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "../../Backend/BackendFixture.h"
#include "engine/platform/DesktopStandIns.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Facebook/FacebookConfig.h"
#include "game/Facebook/FacebookService.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Tutorial/TutorialStates.h"
#include "game/SpriteProvider/UniversalSpriteProvider.h"
#include "game/Startup.h"
#include "game/UI/Modules/SettingsModule.h"
#include "support/RealTimeFrames.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRouter.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"

namespace Vexo::Testing {

// The menu and the sign-in screens on the off-screen renderer with the game's templates and
// French texts, over the contract server: the social network and the platform sign-in are the
// desktop stand-ins, answering at once; routes are only noted. The catalogue has one world of
// six step-1 levels.
class SignInFixture : public BackendFixture {
protected:
    SignInFixture() {
        Startup::RegisterTemplateTypes();
        Services::Register<IRouter>(router);
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        // The language change is run to its end, within the limit of 100, before the service is
        // registered for the screens.
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
        Services::Register<ISoundSystem>(sound);
        Services::Register<IAnalyticsSystem>(analytics);
        Services::Register<ISpriteProvider>(std::make_shared<UniversalSpriteProvider>());
        Services::Register<IGameplayStatesService>(std::make_shared<TutorialStates>());

        social->Config().delaySeconds = 0.0;
        platform->Config().delaySeconds = 0.0;
        Services::Register<Engine::ISocialNetworkSdk>(social);
        Services::Register<Engine::IPlatformSignIn>(platform);
        services.configs->Add<FacebookConfig>("FacebookConfig", R"({"releaseAppId": "42"})");
        facebook = std::make_shared<FacebookService>();
        Services::Register<IFacebookService>(facebook);
        apple = std::make_shared<AppleSignInService>();
        Services::Register<IAppleSignInService>(apple);

        auto world = std::make_shared<World>();
        world->Id = "world_1";
        // Both ends count: the ids run from level_1 to level_6. The other level fields keep their
        // defaults.
        for (int number = 1; number <= 6; ++number) {
            auto level = std::make_shared<Level>();
            level->Id = "level_" + std::to_string(number);
            world->Levels.push_back(level);
        }
        services.appConfig->Worlds.push_back(world);
    }

    // The limit is in real seconds, not in frames or game time.
    bool RunUntil(const std::function<bool()>& done, double realSeconds = 5.0) {
        return RunFramesUntil(harness.Time(), done, realSeconds);
    }
    // True means that the task has ended, not that it succeeded; check Result() for the answer.
    template <class T>
    bool Finish(const Task<T>& task, double realSeconds = 5.0) {
        return RunUntil([&task] { return task.IsCompleted(); }, realSeconds);
    }

    // Whether the object at that path is there and shown.
    bool Shows(std::string_view path) const {
        // A missing object and one hidden by a parent both give false, so a negative check cannot
        // tell them apart.
        auto* object = harness.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The text of the object at that path; empty when there is none.
    std::string TextAt(std::string_view path) const {
        // Visibility is not checked here: pair it with Shows when the text must be on screen. An
        // object without a Text component also gives an empty string.
        auto* object = harness.Find(path);
        auto* text = object == nullptr ? nullptr : object->GetComponent<Engine::Text>();
        return text == nullptr ? std::string() : text->GetText();
    }
    std::string French(std::string_view key) const {
        return Services::GetService<ILocalizationService>()->GetText(key);
    }
    // Taps once the element is shown.
    bool TapWhenShown(std::string_view path) {
        // On a timeout the tap is skipped; false can mean either that or a failed tap.
        return RunUntil([&] { return Shows(path); }) && harness.Tap(path);
    }

    void SignInWithApple() {
        // A failed ASSERT leaves only this helper, so the calling test goes on unless it checks
        // HasFatalFailure().
        auto init = apple->InitAsync();
        ASSERT_TRUE(Finish(init));
        auto login = apple->LoginAsync();
        ASSERT_TRUE(Finish(login));
        ASSERT_TRUE(apple->IsLoggedIn());
    }

    static std::filesystem::path ScreenFile(const std::string& name) {
        return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / name;
    }

    // Declared first, so it is built before the members below and destroyed after them.
    SceneHarness harness{SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
    std::shared_ptr<RecordingSoundSystem> sound = std::make_shared<RecordingSoundSystem>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Engine::DesktopSocialNetworkSdk> social =
        std::make_shared<Engine::DesktopSocialNetworkSdk>(Engine::PlatformStandInsConfig::Social{});
    std::shared_ptr<Engine::DesktopPlatformSignIn> platform =
        std::make_shared<Engine::DesktopPlatformSignIn>(Engine::PlatformStandInsConfig::PlatformSignIn{});
    // Both services stay null until the constructor body, which makes them once their dependencies
    // are registered.
    std::shared_ptr<FacebookService> facebook;
    std::shared_ptr<AppleSignInService> apple;
};

}  // namespace Vexo::Testing
