/*
 * Shows a world's road in its empty or full form, or hides it. UpdateView turns the world's status
 * into a choice and Show loads the matching sprite asynchronously. The handle of the current road
 * is kept in handle_, which the next Show or Dispose uses to release it.
 */
#include "game/UI/WorldMap2D/DisplayRoad.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "game/UI/WorldMap2D/WorldStatusAt.h"

namespace Vexo {

// Looked up on first use and then cached; while none is found, each call looks again.
Engine::SpriteRenderer* DisplayRoad::Renderer() {
    if (renderer_ == nullptr) renderer_ = Owner().GetComponent<Engine::SpriteRenderer>();
    return renderer_;
}

Task<void> DisplayRoad::UpdateView(std::shared_ptr<WorldViewArchetypeSprites> sprites,
                                   std::shared_ptr<GameState> save, int index) {
    if (!save) return Show(std::move(sprites), false);
    switch (WorldStatusAt(*save, index)) {
        case GameWorldStatus::Hidden:
            if (auto* renderer = Renderer()) renderer->SetEnabled(false);
            return Task<void>::CompletedTask();
        case GameWorldStatus::ShownEmpty:
            return Show(std::move(sprites), false);
        // Every status other than Hidden and ShownEmpty gets the full road.
        default:
            return Show(std::move(sprites), true);
    }
}

Task<void> DisplayRoad::Show(std::shared_ptr<WorldViewArchetypeSprites> sprites, bool isFull) {
    const Engine::Ref<DisplayRoad> self(this);
    auto* renderer = Renderer();
    if (!sprites || renderer == nullptr)
        throw std::invalid_argument("[DisplayRoad] no road sprites or renderer");
    renderer->SetEnabled(true);
    // Copied before handle_ is overwritten, because the old road stays on screen, and so must stay
    // loaded, until the await below is over.
    const auto earlier = handle_;
    auto handle =
        Engine::Assets::Catalog().LoadAssetAsync<Engine::SpriteAsset>(sprites->GetRoadSprite(isFull));
    handle_ = handle;
    auto load = handle.Task();
    const auto asset = co_await load;
    if (!self) {
        handle.Release();
        co_return;
    }
    // The road it replaces goes back once the new one is drawn.
    if (earlier.IsValid() && !(earlier.Key() == handle.Key())) {
        auto old = earlier;
        old.Release();
    }
    // A load that yields no asset leaves the previous sprite in place.
    if (asset) Renderer()->SetSprite(asset->sprite);
}

void DisplayRoad::Dispose() {
    if (handle_.IsValid()) handle_.Release();
}

}  // namespace Vexo
