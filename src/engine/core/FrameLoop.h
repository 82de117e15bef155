#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Vexo::Engine {

// What happens once a frame, in a fixed order: the scheduler resumes due waits first, then
// the engine's systems run by ascending order (tweens, scene update, layout, audio, draw).
// The application and the test harness call RunFrame after moving their clock.
class FrameLoop {
public:
    using Hook = std::function<void()>;
    using HookId = std::uint64_t;

    // Orders of the engine's systems; the gaps leave room for others.
    static constexpr int TweenOrder = 100;
    static constexpr int SceneOrder = 200;
    static constexpr int LayoutOrder = 300;
    static constexpr int AudioOrder = 400;
    static constexpr int RenderOrder = 900;

    static FrameLoop& Main();

    HookId Add(int order, Hook hook);
    void Remove(HookId id);

    void RunFrame();

private:
    struct Entry {
        int order;
        HookId id;
        Hook hook;
    };
    std::vector<Entry> hooks_;
    HookId nextId_ = 1;
};

}  // namespace Vexo::Engine
