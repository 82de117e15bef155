/*
 * Draws one world's background sprite, or switches its renderer off when the world is hidden.
 * UpdateView checks its inputs, reads the status and only then loads, so a hidden world costs no
 * load. The sprite is kept for Dispose to unload.
 */
#include "game/UI/WorldMap2D/DisplayWorld.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "game/Framework/Services.h"
#include "game/UI/WorldMap2D/WorldStatusAt.h"

namespace Vexo {

// The lookup is cached once it succeeds.
Engine::SpriteRenderer* DisplayWorld::Renderer() {
    if (renderer_ == nullptr) renderer_ = Owner().GetComponent<Engine::SpriteRenderer>();
    return renderer_;
}

Task<void> DisplayWorld::UpdateView(std::shared_ptr<WorldViewSprites> sprites,
                                    std::shared_ptr<GameState> save, int index) {
    const Engine::Ref<DisplayWorld> self(this);
    spriteProvider_ = Services::GetService<ISpriteProvider>();
    if (!sprites || !save) throw std::invalid_argument("[DisplayWorld] UpdateView without sprites or save");
    auto* renderer = Renderer();
    if (renderer == nullptr) throw std::logic_error("[DisplayWorld] no sprite renderer");
    if (WorldStatusAt(*save, index) == GameWorldStatus::Hidden) {
        renderer->SetEnabled(false);
        co_return;
    }
    // Enabled before the load, so a sprite already on the renderer stays visible while the new one
    // arrives.
    renderer->SetEnabled(true);
    auto provider = spriteProvider_;
    auto load = provider->LoadAsync(sprites->SpriteBackgroundKey(), {});
    auto sprite = co_await load;
    // Nothing of the component may be touched after the await unless it still exists.
    if (!self) co_return;
    if (!sprite) throw std::runtime_error("[DisplayWorld] no sprite " + sprites->SpriteBackgroundKey());
    spriteBackground_ = sprite;
    Renderer()->SetSprite(std::move(sprite));
}

void DisplayWorld::Dispose() {
    // The member is cleared afterwards, so a repeated call unloads nothing twice.
    if (spriteBackground_ && spriteProvider_) spriteProvider_->Unload(spriteBackground_);
    spriteBackground_.reset();
}

}  // namespace Vexo
