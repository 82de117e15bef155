#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/scene/Math.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateFields.h"
#include "engine/world2d/SpriteRenderer.h"
#include "game/Framework/Disposables/IDisposable.h"
#include "game/Models/GameState.h"
#include "game/SpriteProvider/ISpriteProvider.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewSprites.h"

namespace Vexo {

// The strip above a world: it continues the world's own background (given to its material as
// "_ColorTex") under the strip's edge art. The upper renderer is never drawn; its tint keeps
// the colour of the world above, which the camera may take as its clear colour.
class DisplayBorder final : public Engine::TemplateComponent<DisplayBorder>, public IDisposable {
public:
    static constexpr std::string_view Name = "DisplayBorder";

    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(DisplayBorder, lowerSprite, upperSprite); }

    Engine::Ref<Engine::SpriteRenderer> lowerSprite;
    Engine::Ref<Engine::SpriteRenderer> upperSprite;

    // Answers the upper colour when `returnUpperColor`, else the bottom-left pixel of the lower
    // background; none for a hidden world.
    Task<std::optional<Engine::Color>> UpdateView(std::shared_ptr<WorldViewSprites> spritesLower,
                                                  std::shared_ptr<WorldViewSprites> spritesUpper,
                                                  std::shared_ptr<GameState> save, int index,
                                                  bool returnUpperColor);
    void Dispose() override;

    DisplayBorder() = default;
    DisplayBorder(const DisplayBorder& other)
        : TemplateComponent(other), lowerSprite(other.lowerSprite), upperSprite(other.upperSprite) {}

private:
    std::shared_ptr<ISpriteProvider> spriteProvider_;
    std::shared_ptr<Engine::Sprite> spriteLower_;
    std::shared_ptr<Engine::Sprite> spriteUpper_;
};

}  // namespace Vexo
