/*
 * Drives the game's start-up from the outside and judges it by scene object names, log lines and
 * pixels. The boot tests load the Boot scene or call the start-up entry directly, then step frames
 * through the fixture's harness until a condition holds. The headless test runs the built program
 * through the shell and reads its exit status, output and screenshot. The last test drives the
 * tool that runs one controller by its name, over its own virtual time and service registrations.
 * Waits and checks alternate, so the order of the statements is part of what each test proves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/audio/SimulatedAudio.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Backend/Backend.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ContentCheckController.h"
#include "game/Loading/AuthPleaseController.h"
#include "game/Loading/LoadingView.h"
#include "game/Loading/PromosCheckController.h"
#include "game/PreStartup.h"
#include "game/Startup.h"
#include "game/UI/Modules/SettingsModule.h"
#include "support/BootFixture.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

using Testing::BootTest;

TEST_F(BootTest, BootsThroughTheBootSceneAndTheStartupToTheMainMenu) {
    BuildScenes::Load(BuildScenes::Boot);
    harness.Frames(1);
    ASSERT_NE(PreStartup::Instance(), nullptr);
    EXPECT_NE(harness.Find("PreStartupBackground"), nullptr) << "the background is up from the first frame";
    EXPECT_EQ(harness.Find("CustomStartup"), nullptr) << "the main scene loads one frame later";

    // The limit turns a boot that never gets this far into a failed assertion instead of a test
    // that hangs.
    ASSERT_TRUE(harness.Time().RunUntil([&] { return harness.Find("LoadingView") != nullptr; }, 300));
    auto* view = harness.Find("LoadingView")->GetComponent<LoadingView>();
    ASSERT_NE(view, nullptr);
    // The start value lies outside what a bar would show, so a dispose callback that never ran
    // fails the check for 1.0 further down. The value has to be taken inside the callback because
    // the view is gone by the time the menu is checked.
    float barWhenLeft = -1.0f;
    view->OnDispose.Subscribe([&] { barWhenLeft = view->Value(); });

    // This log line marks the end of the start-up work. The bar may still be short of full at that
    // moment, which is why filling is waited for separately.
    ASSERT_TRUE(harness.Time().RunUntil([&] { return log.Contains("[Startup] InitServices elapsed="); }, 300))
        << "the start-up ends";
    EXPECT_TRUE(log.Contains("[Startup] hasVexoId=False gameStarted=False"));
    EXPECT_EQ(PreStartup::Instance(), nullptr) << "the loading screen removed the boot objects";
    EXPECT_EQ(harness.Find("PreStartupBackground"), nullptr);
    EXPECT_EQ(harness.Find("PreStartup"), nullptr);
    PreStartup::Destroy();  // a second call does nothing

    // The view outlives the start-up work. This must hold before the next wait, which goes on
    // using the raw pointer taken earlier.
    ASSERT_NE(harness.Find("LoadingView"), nullptr);
    ASSERT_TRUE(harness.Time().RunUntil([&] { return view->IsFilled(); }, 60)) << "then the bar catches up";

    const auto loaded = std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "boot-loaded.png";
    ASSERT_TRUE(harness.SavePng(loaded));
    // The bar's fill runs across its whole track once the start-up ended.
    auto* fill = harness.Find("LoadingView/Bar/Fill");
    ASSERT_NE(fill, nullptr);
    const auto rect = fill->GetRectTransform()->WorldRect();
    // The sample lies 4 units inside the right edge, so it hits the fill only if the fill reaches
    // that far. Subtracting from the height 960 flips the vertical axis: a centre at y 100 is read
    // from pixel row 860.
    const auto right =
        harness.PixelAt(static_cast<int>(rect.x + rect.width - 4), 960 - static_cast<int>(rect.Center().y));
    // High red and green with low blue describe a yellow tone. Bounds instead of exact values
    // leave room for small differences in shading.
    EXPECT_GT(right.r, 0.9f);
    EXPECT_GT(right.g, 0.7f);
    EXPECT_LT(right.b, 0.4f);

    // Then the main menu takes its place.
    const auto shown = [&](const char* path) {
        // Finding the object is not enough, because it may exist while it or one of its parents is
        // still inactive.
        auto* object = harness.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    };
    ASSERT_TRUE(harness.Time().RunUntil([&] { return shown("MainMenuView/Play"); }, 300)) << "the menu opens";
    // A few more frames let the loading screen leave. From here on the view pointer must not be
    // used.
    harness.Frames(10);
    EXPECT_EQ(harness.Find("LoadingView"), nullptr);
    EXPECT_FLOAT_EQ(barWhenLeft, 1.0f) << "the bar was full when the loading screen left";
    // Time runs on before the log is searched, so that exceptions raised shortly after the menu
    // opens are caught too.
    harness.Advance(1.5);
    EXPECT_FALSE(log.Contains(LogLevel::Exception, ""));
    EXPECT_FALSE(log.Contains("Exception occured when running"));
    const auto png = std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "boot-main-menu.png";
    ASSERT_TRUE(harness.SavePng(png));
}

// Frames that keep their pixels and paint only what changed show, through the whole boot, what
// the same frames painted whole show.
TEST_F(BootTest, EveryBootFramePaintedInPartsMatchesTheSameFramePaintedWhole) {
    // The second renderer draws the same scene at the size the harness uses. The sizes must agree,
    // since the saved images are compared byte for byte.
    auto whole = Engine::Renderer::CreateOffscreen(540, 960);
    ASSERT_NE(whole, nullptr);
    whole->SetFullRedraw(true);
    harness.Renderer().SetFullRedraw(false);
    // A file that cannot be opened reads as an empty string, and two of those would compare equal.
    // The saves are therefore asserted before the contents are compared.
    const auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    BuildScenes::Load(BuildScenes::Boot);
    bool partly = false;
    for (int frame = 1; frame <= 90; ++frame) {
        harness.Frames(1);
        harness.Render();
        whole->Render(Engine::SceneManager::Main());
        // A whole repaint is 540 * 960 = 518400 pixels, so any smaller count means that the frame
        // was painted in parts.
        partly = partly || harness.Renderer().RepaintedPixels() < 540 * 960;
        // Only the comparison is skipped, giving 15 compared frames out of 90. Both renderers
        // still draw each frame, so a wrong pixel that is kept from an earlier frame can show up
        // in the next comparison.
        if (frame % 6 != 0) continue;
        ASSERT_TRUE(harness.Renderer().SavePng((folder / "parts.png").string()));
        ASSERT_TRUE(whole->SavePng((folder / "whole.png").string()));
        EXPECT_TRUE(bytes(folder / "parts.png") == bytes(folder / "whole.png")) << "frame " << frame;
    }
    // Without this check the test would also pass if the harness renderer repainted everything in
    // each frame.
    EXPECT_TRUE(partly) << "some frames were painted in parts";
}

// The game's catalogue without its texts: setting French fails in the entry.
class BootWithoutTextsTest : public BootTest {
protected:
    BootWithoutTextsTest() : BootTest(MakeAssets()) {}

    // Static because it runs while the base class is being constructed, before this object's own
    // part exists.
    static std::filesystem::path MakeAssets() {
        // The folder is static so that it outlives this call. Only its path is returned, and a
        // plain local would be destroyed before the boot could read from it.
        static Testing::TempFolder assets;
        assets.Write("catalog.json", R"({"assets": []})");
        return assets.Path();
    }
};

// The entry is called directly, without the Boot scene. Its task still completes successfully: the
// failure is turned into an error in the log and a message on screen.
TEST_F(BootWithoutTextsTest, AFailingEntryIsLoggedAndShownInsteadOfFreezingOnTheBackground) {
    auto entry = Startup::MainAsync();
    ASSERT_TRUE(harness.Time().RunUntilDone(entry, 30));
    EXPECT_TRUE(entry.IsCompletedSuccessfully()) << "nothing escapes the entry";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Startup] MainAsync failed:"));
    auto* error = harness.Find("StartupError/Message");
    ASSERT_NE(error, nullptr) << "the player sees why the game stopped";
    EXPECT_TRUE(error->ActiveInHierarchy());
}

// The executable itself, as CI runs it.
TEST(HeadlessBoot, WritesWhatThePlayerSeesAtFrameN) {
    Testing::TempFolder data;
    const auto png = data / "frame.png";
    // The XDG variables point into a fresh folder, so the run neither reads nor changes the data
    // of whoever runs the tests. The single quotes keep paths with spaces in one piece.
    const std::string command = "XDG_DATA_HOME='" + (data / "data").string() + "' XDG_CACHE_HOME='" +
                                (data / "cache").string() + "' '" + std::string(VEXO_EXECUTABLE) +
                                "' --headless --frames 20 --screenshot '" + png.string() + "' > '" +
                                (data / "out.txt").string() + "' 2>&1";
    // On failure the program's own output, with its error stream merged in, becomes the assertion
    // message.
    ASSERT_EQ(std::system(command.c_str()), 0) << Testing::TempFolder::Read(data / "out.txt");
    const auto out = Testing::TempFolder::Read(data / "out.txt");
    EXPECT_NE(out.find("vexo: 20 frames, start-up ended"), std::string::npos) << out;
    EXPECT_NE(out.find("[Startup] InitServices elapsed="), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);

    // Bad arguments are refused with a message, never a crash.
    for (const char* bad :
         {" --frames 5", " --headless --frames -3", " --headless --frames x", " --size 0x9"}) {
        // The arguments stay outside the quotes so that the shell splits them into separate words.
        const std::string refused = "'" + std::string(VEXO_EXECUTABLE) + "'" + bad + " > /dev/null 2>&1";
        // The exit status may only be read once WIFEXITED holds. A program ended by a signal is
        // reported by the shell as a code above 128, so a crash cannot pass for the expected 64.
        const int status = std::system(refused.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 64) << bad;
    }
}

}  // namespace
}  // namespace Vexo

namespace Vexo {
namespace {

// Completes its initialisation at once and hands out no config, which lets the tool run without a
// catalogue.
struct NoAppConfig final : IAppConfigProvider {
    Task<> InitAsync() override { return Task<>::CompletedTask(); }
    std::shared_ptr<AppConfig> GetAppConfig() const override { return nullptr; }
};

// A screen that runs until its token is cancelled.
struct ProbeScreen final : IController<> {
    // The tool creates the controller itself from the registered type, so the test holds no
    // instance to ask. Static fields are how it sees what happened.
    static inline int runs = 0;
    static inline bool cancelled = false;
    Task<void> RunAsync(CancellationToken token) override { return Wait(std::move(token)); }
    // Static and given the token by value, so the suspended coroutine owns what it needs and does
    // not depend on the controller object staying alive.
    static Task<void> Wait(CancellationToken token) {
        ++runs;
        try {
            // The predicate never becomes true, so cancellation is the only way out of this wait.
            auto forever = Async::WaitUntil([] { return false; }, token);
            co_await forever;
        } catch (const OperationCanceled&) {
            cancelled = true;
            // Rethrowing makes the task end as cancelled. If the exception were swallowed here,
            // the task would complete normally and the check on the tool's run would fail.
            throw;
        }
    }
};

TEST(CustomStartupTool, RunsAControllerByItsNameUntilStopped) {
    Testing::VirtualTime time;
    Engine::LogCapture log;
    // Services are global, so registrations left by an earlier test are dropped first, and the
    // ones made here are dropped at the end.
    Services::Clear();
    Services::Register<IAppConfigProvider>(std::make_shared<NoAppConfig>());
    Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
    CustomStartup::RegisterControllerType<ProbeScreen>();

    CustomStartup tool;
    tool.controllerType = "NoSuchController";
    // No frame is run in between: the name is looked up at once and the returned task is already
    // faulted.
    auto unknown = tool.Run();
    EXPECT_TRUE(unknown.IsFaulted()) << "a name that matches no type fails the tool";

    tool.controllerType = "ProbeScreen";
    auto run = tool.Run();
    time.Frames(2);
    EXPECT_EQ(ProbeScreen::runs, 1);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(SharedData::Get<SettingsModule>()->IsInitialized())
        << "the settings overlay is set up beside it";
    // The frames after the request give the cancellation time to travel through the waiting screen
    // and into the tool's own task.
    tool.Stop();
    time.Frames(2);
    EXPECT_TRUE(ProbeScreen::cancelled);
    EXPECT_TRUE(run.IsCanceled());
    tool.Stop();  // nothing left to stop
    Services::Clear();
}

}  // namespace
}  // namespace Vexo
