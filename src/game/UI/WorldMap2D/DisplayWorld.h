/*
 * Declares the component that draws a world's background: UpdateView brings it in line with the
 * save, and Dispose returns the sprite.
 */
#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sprite.h"
#include "engine/world2d/SpriteRenderer.h"
#include "game/Framework/Disposables/IDisposable.h"
#include "game/Models/GameState.h"
#include "game/SpriteProvider/ISpriteProvider.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewSprites.h"

namespace Vexo {

// A world's background: drawn unless the world is hidden.
class DisplayWorld final : public Engine::ComponentOf<DisplayWorld>, public IDisposable {
public:
    static constexpr std::string_view Name = "DisplayWorld";

    // `index` is the world's position in the current universe.
    Task<void> UpdateView(std::shared_ptr<WorldViewSprites> sprites, std::shared_ptr<GameState> save,
                          int index);
    void Dispose() override;

    Engine::SpriteRenderer* Renderer();

    DisplayWorld() = default;
    // Copies neither the cached renderer, which belongs to the original's object, nor the loaded
    // sprite, which the original unloads.
    DisplayWorld(const DisplayWorld& other) : ComponentOf(other) {}

private:
    // Not owned; filled by Renderer() from the component's own object.
    Engine::SpriteRenderer* renderer_ = nullptr;
    std::shared_ptr<ISpriteProvider> spriteProvider_;
    // Held from a finished load until Dispose.
    std::shared_ptr<Engine::Sprite> spriteBackground_;
};

}  // namespace Vexo
