#pragma once

#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/world2d/SpriteRenderer.h"
#include "game/Framework/Disposables/IDisposable.h"
#include "game/Models/GameState.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewArchetypeSprites.h"

namespace Vexo {

// A world's road: empty until the world is shown full, hidden with the world.
class DisplayRoad final : public Engine::ComponentOf<DisplayRoad>, public IDisposable {
public:
    static constexpr std::string_view Name = "DisplayRoad";

    // A null save always shows the empty road (the closing road above the last world).
    Task<void> UpdateView(std::shared_ptr<WorldViewArchetypeSprites> sprites, std::shared_ptr<GameState> save,
                          int index);
    void Dispose() override;

    Engine::SpriteRenderer* Renderer();

    DisplayRoad() = default;
    DisplayRoad(const DisplayRoad& other) : ComponentOf(other) {}

private:
    Task<void> Show(std::shared_ptr<WorldViewArchetypeSprites> sprites, bool isFull);

    Engine::SpriteRenderer* renderer_ = nullptr;
    Engine::AssetHandle<Engine::SpriteAsset> handle_;
};

}  // namespace Vexo
