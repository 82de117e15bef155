// The executable: opens the window (or an off-screen frame), boots the game through its boot
// scene and runs the main loop.
//
//   vexo                                         a 540x960 resizable window until it is closed
//   vexo --headless --frames N --screenshot FILE  N frames off-screen at 30 fps of virtual time,
//                                                then what a player would see, as a PNG
//   vexo --headless --until-started               off-screen until the service start-up ends
//                                                (boot timing)
//   vexo --backend URL ...                        plays against that backend instead of the
//                                                configured one (https://, or http:// to
//                                                a loopback address)
#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/PointerInput.h"
#include "engine/log/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/AppInfo.h"
#include "game/Backend/BackendConfig.h"
#include "game/PreStartup.h"
#include "game/Startup.h"

namespace {

using namespace Vexo;

struct Options {
    bool headless = false;
    bool untilStarted = false;
    long frames = 0;
    std::string screenshot;
    int width = 540;
    int height = 960;
};

bool ParseCount(std::string_view text, long& out) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

void Usage() {
    std::fprintf(stderr,
                 "usage: vexo [--headless [--frames N] [--screenshot FILE] [--until-started]] "
                 "[--size WIDTHxHEIGHT] [--backend URL]\n");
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
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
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

void Boot() {
    Engine::Scheduler::Main().AdoptCurrentThread();
    Startup::RegisterTemplateTypes();
    BuildScenes::Load(BuildScenes::Boot);
}

int RunHeadless(const Options& options) {
    auto clock = std::make_shared<Engine::VirtualClock>(Engine::Time::Clock().UtcNow());
    Engine::Time::Install(clock);
    auto renderer = Engine::Renderer::CreateOffscreen(options.width, options.height);
    if (!renderer) return 1;
    StartupWatch watch;
    Boot();
    // A stuck start-up must not keep a timing run alive for ever: a minute of frames at most.
    const long limit = options.untilStarted ? 30L * 60L : options.frames;
    long frame = 0;
    for (; frame < limit && !(options.untilStarted && watch.Started()); ++frame) {
        clock->Step(1.0 / 30.0);
        Engine::FrameLoop::Main().RunFrame();
    }
    int status = 0;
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
    Engine::Audio::OpenDevice();
    Boot();
    Engine::PointerInput& input = Engine::PointerInput::Main();
    bool running = true;
    while (running) {
        const auto frameStart = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                running = false;
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                renderer->Resize(event.window.data1, event.window.data2);
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.CancelAll();
            } else if (Engine::AppLifecycle::HandleSdlEvent(event)) {
                input.CancelAll();
            } else if (!Engine::KeyboardInput::Main().HandleSdlEvent(event)) {
                input.HandleSdlEvent(event);
            }
        }
        if (Engine::Application::SleepTimeout() == Engine::Application::NeverSleep) SDL_DisableScreenSaver();
        clock->BeginFrame();
        Engine::FrameLoop::Main().RunFrame();
        renderer->Render(Engine::SceneManager::Main());
        renderer->Present();
        const int fps = Engine::Application::TargetFrameRate();
        if (fps > 0) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / fps));
    }
    Engine::Scheduler::Main().CancelAll();
    Engine::SceneManager::Main().Reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 64;
    const int status = options.headless ? RunHeadless(options) : RunWindow(options);
    Engine::Preferences::Close();
    SDL_Quit();
    return status;
}
