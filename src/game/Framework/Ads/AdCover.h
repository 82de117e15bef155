#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/View.h"

namespace Vexo {

// What lies under a full-screen ad: the loading overlay over the screen (it takes every tap)
// and the sound system's mute scope. Going away restores the music and effect switches, then
// takes the overlay down.
class AdCover {
public:
    // Spawns the overlay and waits for it, then mutes. A failure takes down what was set up and
    // goes to the caller.
    static Task<std::shared_ptr<AdCover>> CoverAsync();

    // Covers the screen, calls `show`, then waits once a frame while `showing` holds, at most
    // `timeoutSeconds` of real time; answers false when the time ran out. The cover goes in
    // every case; a failure then goes to the caller.
    static Task<bool> ShowCoveredAsync(std::function<void()> show, std::function<bool()> showing,
                                       double timeoutSeconds);

    AdCover() = default;
    ~AdCover();
    AdCover(const AdCover&) = delete;
    AdCover& operator=(const AdCover&) = delete;

    void Dispose();

private:
    Engine::Ref<View> overlay_;
    std::optional<DisposableAction> mute_;
};

}  // namespace Vexo
