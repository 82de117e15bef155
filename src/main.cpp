// The executable: opens the window (or an off-screen frame), boots the game through its boot
// scene and runs the main loop.
//
//   vexo                                         a 540x960 resizable window until it is closed
//   vexo --headless --frames N --screenshot FILE  N frames off-screen at 30 fps of virtual time,
//                                                then what a player would see, as a PNG
//   vexo --headless --until-started               off-screen until the service start-up ends
//                                                (boot timing)
//   vexo [--headless] --script FILE              plays the script's steps (off-screen, or in the
//                                                window before the player takes over) on a fresh
//                                                temporary data folder, never the player's save
//   vexo --safe-area TOP,BOTTOM ...             simulates a cut-out and a home bar: the safe area
//                                                leaves out TOP and BOTTOM percent of the height
//   vexo --backend URL ...                        plays against that backend instead of the
//                                                configured one (https://, or http:// to
//                                                a loopback address)
#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/PointerInput.h"
#include "engine/input/TouchInput.h"
#include "engine/log/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "game/AppInfo.h"
#include "game/Backend/BackendConfig.h"
#include "game/PreStartup.h"
#include "game/Startup.h"
#include "game/Startup/ScriptRunner.h"

namespace {

using namespace Vexo;

struct Options {
    bool headless = false;
    bool untilStarted = false;
    long frames = 0;
    std::string screenshot;
    std::string script;
    int width = 540;
    int height = 960;
    // Percent of the height kept out of the safe area at the top and at the bottom.
    float safeTop = 0.0f;
    float safeBottom = 0.0f;
};

bool ParseCount(std::string_view text, long& out) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

void Usage() {
    std::fprintf(stderr,
                 "usage: vexo [--headless [--frames N] [--screenshot FILE] [--until-started]] "
                 "[--script FILE] [--size WIDTHxHEIGHT] [--safe-area TOP,BOTTOM] [--backend URL]\n");
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--until-started") {
            options.untilStarted = true;
        } else if (arg == "--frames" && hasValue) {
            if (!ParseCount(argv[++i], options.frames)) {
                std::fprintf(stderr, "vexo: --frames takes a whole number of frames, not \"%s\"\n", argv[i]);
                return false;
            }
        } else if (arg == "--backend" && hasValue) {
            BackendConfig::SetOverride(argv[++i]);
        } else if (arg == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--safe-area" && hasValue) {
            const std::string_view insets = argv[++i];
            const auto comma = insets.find(',');
            long top = 0, bottom = 0;
            if (comma == std::string_view::npos || !ParseCount(insets.substr(0, comma), top) ||
                !ParseCount(insets.substr(comma + 1), bottom) || top + bottom >= 100) {
                std::fprintf(stderr,
                             "vexo: --safe-area takes TOP,BOTTOM in percent of the height, not \"%s\"\n",
                             argv[i]);
                return false;
            }
            options.safeTop = static_cast<float>(top) / 100.0f;
            options.safeBottom = static_cast<float>(bottom) / 100.0f;
        } else if (arg == "--size" && hasValue) {
            const std::string_view size = argv[++i];
            const auto x = size.find('x');
            long w = 0, h = 0;
            if (x == std::string_view::npos || !ParseCount(size.substr(0, x), w) ||
                !ParseCount(size.substr(x + 1), h) || w < 1 || h < 1 || w > 8192 || h > 8192) {
                std::fprintf(stderr, "vexo: --size takes WIDTHxHEIGHT, not \"%s\"\n", argv[i]);
                return false;
            }
            options.width = static_cast<int>(w);
            options.height = static_cast<int>(h);
        } else {
            Usage();
            return false;
        }
    }
    if (!options.headless && (options.frames > 0 || !options.screenshot.empty() || options.untilStarted)) {
        std::fprintf(stderr, "vexo: --frames, --screenshot and --until-started go with --headless\n");
        return false;
    }
    if (!options.script.empty() &&
        (options.frames > 0 || !options.screenshot.empty() || options.untilStarted)) {
        std::fprintf(stderr, "vexo: a script takes its own frames and screenshots\n");
        return false;
    }
    return true;
}

// Notices the start-up's closing line in the log; every line still reaches the console.
class StartupWatch {
public:
    StartupWatch() {
        previous_ = Engine::Log::SetSink([this](const Engine::LogRecord& record) {
            if (record.text.starts_with("[Startup] InitServices elapsed=")) started_ = true;
            std::fprintf(stderr, "%s %s\n", std::string(Engine::ToString(record.level)).c_str(),
                         record.text.c_str());
        });
    }
    ~StartupWatch() { Engine::Log::SetSink(previous_); }
    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;

    bool Started() const { return started_; }

private:
    Engine::Log::Sink previous_;
    bool started_ = false;
};

// A fresh data folder for a scripted run, removed at the end, so that a script never reads or
// writes the player's save.
class ScratchData {
public:
    ScratchData() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("vexo-script-" + std::to_string(random()));
        std::filesystem::create_directories(folder_ / "cache");
        Engine::Paths::SetPersistentDataPath(folder_);
        Engine::Paths::SetTemporaryCachePath(folder_ / "cache");
        Engine::Preferences::Open(folder_ / Engine::Preferences::FileName);
    }
    ~ScratchData() {
        Engine::Preferences::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

private:
    std::filesystem::path folder_;
};

// Where no screen draws (between two screens, behind the level's intro before its grid comes)
// the player sees the night indigo the backdrops deepen into, not black.
constexpr Engine::Color BlankScreen = Engine::Color::FromBytes(27, 16, 64);

// What a script needs of the executable: the start-up's end and the frame as a PNG.
ScriptRunner::Host ScriptHost(const StartupWatch& watch, Engine::Renderer& renderer) {
    ScriptRunner::Host host;
    host.startupEnded = [&watch] { return watch.Started(); };
    host.screenshot = [&renderer](const std::filesystem::path& file) {
        Engine::SceneManager::Main().Layout();
        renderer.Render(Engine::SceneManager::Main());
        return renderer.SavePng(file.string());
    };
    return host;
}

// Reads the script before anything boots; false (said on stderr) when it cannot be used.
bool LoadScript(const Options& options, ScriptRunner::Host host, std::optional<ScriptRunner>& runner) {
    if (options.script.empty()) return true;
    std::string error;
    runner = ScriptRunner::Load(options.script, std::move(host), error);
    if (!runner) std::fprintf(stderr, "%s\n", error.c_str());
    return runner.has_value();
}

// Ends the run on a failed step: non-zero, the step's file, line and reason on stderr.
bool ScriptFailed(const std::optional<ScriptRunner>& runner) {
    if (!runner || runner->CurrentStatus() != ScriptRunner::Status::Failed) return false;
    std::fprintf(stderr, "%s\n", runner->Error().c_str());
    return true;
}

// The desktop window has no insets: --safe-area makes some, for the current size.
void ApplySafeArea(const Options& options) {
    if (options.safeTop <= 0.0f && options.safeBottom <= 0.0f) return;
    const float w = static_cast<float>(Engine::Screen::Width()),
                h = static_cast<float>(Engine::Screen::Height());
    Engine::Screen::SetSafeArea(
        {0.0f, h * options.safeBottom, w, h * (1.0f - options.safeTop - options.safeBottom)});
}

void Boot() {
    Engine::Scheduler::Main().AdoptCurrentThread();
    Startup::RegisterTemplateTypes();
    BuildScenes::Load(BuildScenes::Boot);
}

int RunHeadless(const Options& options) {
    // The run starts on a whole second of the wall clock: the game keeps some times to the
    // second, so a run begun later within its second would count and score otherwise.
    const std::int64_t now = Engine::Time::Clock().UtcNow().Ticks;
    auto clock = std::make_shared<Engine::VirtualClock>(
        Engine::DateTime{now - now % Engine::TimeSpan::TicksPerSecond});
    Engine::Time::Install(clock);
    auto renderer = Engine::Renderer::CreateOffscreen(options.width, options.height);
    if (!renderer) return 1;
    renderer->SetClearColor(BlankScreen);
    StartupWatch watch;
    std::optional<ScriptRunner> runner;
    if (!LoadScript(options, ScriptHost(watch, *renderer), runner)) return 65;
    ApplySafeArea(options);
    Boot();
    // A stuck start-up must not keep a timing run alive for ever: a minute of frames at most.
    const long limit = options.untilStarted ? 30L * 60L : options.frames;
    long frame = 0;
    for (; runner ? runner->Update() == ScriptRunner::Status::Running
                  : frame < limit && !(options.untilStarted && watch.Started());
         ++frame) {
        clock->Step(1.0 / 30.0);
        Engine::FrameLoop::Main().RunFrame();
    }
    int status = ScriptFailed(runner) ? 1 : 0;
    if (options.untilStarted && !watch.Started()) {
        std::fprintf(stderr, "vexo: the start-up did not end within %ld frames\n", limit);
        status = 2;
    }
    if (!options.screenshot.empty()) {
        Engine::SceneManager::Main().Layout();
        renderer->Render(Engine::SceneManager::Main());
        if (!renderer->SavePng(options.screenshot)) status = 1;
    }
    std::printf("vexo: %ld frames, start-up %s\n", frame, watch.Started() ? "ended" : "still running");
    Engine::Scheduler::Main().CancelAll();
    Engine::SceneManager::Main().Reset();
    return status;
}

int RunWindow(const Options& options) {
    auto clock = std::make_shared<Engine::SystemClock>();
    Engine::Time::Install(clock);
    auto renderer = Engine::Renderer::CreateWindow(std::string(AppInfo::Name), options.width, options.height);
    if (!renderer) return 1;
    renderer->SetClearColor(BlankScreen);
    Engine::Audio::OpenDevice();
    StartupWatch watch;
    std::optional<ScriptRunner> runner;
    if (!LoadScript(options, ScriptHost(watch, *renderer), runner)) return 65;
    ApplySafeArea(options);
    Boot();
    Engine::PointerInput& input = Engine::PointerInput::Main();
    bool running = true;
    int status = 0;
    while (running) {
        const auto frameStart = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                running = false;
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                renderer->Resize(event.window.data1, event.window.data2);
                ApplySafeArea(options);
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.CancelAll();
                Engine::TouchInput::Main().CancelAll();
            } else if (Engine::AppLifecycle::HandleSdlEvent(event)) {
                input.CancelAll();
            } else if (!Engine::KeyboardInput::Main().HandleSdlEvent(event)) {
                // The map camera reads the fingers frame by frame; the UI takes the same events.
                Engine::TouchInput::Main().HandleSdlEvent(event);
                input.HandleSdlEvent(event);
            }
        }
        if (Engine::Application::SleepTimeout() == Engine::Application::NeverSleep) SDL_DisableScreenSaver();
        // The script plays first; once it is done the player goes on.
        if (runner && runner->CurrentStatus() == ScriptRunner::Status::Running) runner->Update();
        if (ScriptFailed(runner)) {
            status = 1;
            break;
        }
        clock->BeginFrame();
        Engine::FrameLoop::Main().RunFrame();
        renderer->Render(Engine::SceneManager::Main());
        renderer->Present();
        const int fps = Engine::Application::TargetFrameRate();
        if (fps > 0) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / fps));
    }
    Engine::Scheduler::Main().CancelAll();
    Engine::SceneManager::Main().Reset();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 64;
    std::optional<ScratchData> scratch;
    if (!options.script.empty()) scratch.emplace();
    const int status = options.headless ? RunHeadless(options) : RunWindow(options);
    Engine::Preferences::Close();
    SDL_Quit();
    return status;
}
