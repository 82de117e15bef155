/*
 * Covers the game during a full-screen ad: it spawns the loading overlay and opens a mute scope,
 * and gives both back through one Dispose. ShowCoveredAsync runs the whole cycle of cover, show,
 * wait and uncover, while CoverAsync alone hands the cover to its caller. The destructor also
 * disposes, so a cover dropped halfway, for instance by a throwing MuteScope, still takes its
 * overlay down.
 */
#include "game/Framework/Ads/AdCover.h"

#include <exception>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"

namespace Vexo {

namespace {

// The overlay's template and view class; its class sits on a floor above the ads.
constexpr std::string_view OverlayName = "LoadingOverlay";

SpawnRequest OverlayRequest() {
    SpawnRequest request;
    request.key = std::string(OverlayName);
    request.typeName = OverlayName;
    request.find = [](Engine::SceneObject& object) -> Engine::Component* {
        return object.GetComponent<View>();
    };
    return request;
}

}  // namespace

Task<std::shared_ptr<AdCover>> AdCover::CoverAsync() {
    auto cover = std::make_shared<AdCover>();
    auto spawner = Services::GetService<ISpawner>();
    auto spawn = spawner->SpawnCoreAsync(OverlayRequest());
    Engine::Ref<Engine::Component> overlay = co_await spawn;
    cover->overlay_ = Engine::Ref<View>(dynamic_cast<View*>(overlay.Get()));
    cover->mute_ = Services::GetService<ISoundSystem>()->MuteScope();
    co_return cover;
}

Task<bool> AdCover::ShowCoveredAsync(std::function<void()> show, std::function<bool()> showing,
                                     double timeoutSeconds) {
    std::shared_ptr<AdCover> cover;
    std::exception_ptr failure;
    // Stays true unless the wait below stops on the deadline; the lambda may hold it by reference
    // because the wait finishes inside this coroutine's frame.
    bool ended = true;
    try {
        auto covering = CoverAsync();
        cover = co_await covering;
        show();
        const double deadline = Engine::Time::Clock().RealtimeSinceStartup() + timeoutSeconds;
        auto wait = Async::WaitWhile([showing, deadline, &ended] {
            if (!showing()) return false;
            ended = Engine::Time::Clock().RealtimeSinceStartup() < deadline;
            return ended;
        });
        co_await wait;
    } catch (...) {
        // Kept rather than rethrown here, so that the cover goes before the caller sees the
        // failure.
        failure = std::current_exception();
    }
    if (cover) cover->Dispose();
    if (failure) std::rethrow_exception(failure);
    co_return ended;
}

AdCover::~AdCover() {
    Dispose();
}

void AdCover::Dispose() {
    if (mute_) {
        // Moved out and cleared first, so a second call, such as the destructor's after
        // ShowCoveredAsync, finds nothing left to undo.
        auto mute = std::move(*mute_);
        mute_.reset();
        mute.Dispose();
    }
    if (auto overlay = std::exchange(overlay_, nullptr)) overlay->Dispose();
}

}  // namespace Vexo
