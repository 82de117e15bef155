/*
 * Declares the two components that draw a world's decorations, one for the fixed pair and one for
 * a list of any length. Each is driven by UpdateView, which may be called again when the save
 * changes, and ended by Dispose, which gives loaded sprites back. They share no state with each
 * other; both work on the children of their own object, so each needs an object to itself.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sprite.h"
#include "game/Framework/Disposables/IDisposable.h"
#include "game/Models/GameState.h"
#include "game/SpriteProvider/ISpriteProvider.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewPixelConfig.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewArchetypeData.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewData.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewSprites.h"

namespace Vexo {

// A world's main and unique decorations (children 0 and 1, made when missing), shown once the
// world is shown full.
class DisplayDecorMain final : public Engine::ComponentOf<DisplayDecorMain>, public IDisposable {
public:
    static constexpr std::string_view Name = "DisplayDecorMain";
    // Used for children made by UpdateView; it is one higher than the fillers' order, which keeps
    // the two kinds apart in sorting.
    static constexpr int sortingOrder = -5;

    // The shared pointers other than the save are required too: a null in any of them throws
    // before a load starts.
    Task<void> UpdateView(std::shared_ptr<MapViewPixelConfig> mapData,
                          std::shared_ptr<WorldViewArchetypeData> archetypeData,
                          std::shared_ptr<WorldViewData> worldData, std::shared_ptr<WorldViewSprites> sprites,
                          std::shared_ptr<GameState> save, int index);
    void Dispose() override;

    DisplayDecorMain() = default;
    // A copy takes no provider or sprites along. It starts with nothing loaded, so disposing of it
    // cannot unload what the original still shows.
    DisplayDecorMain(const DisplayDecorMain& other) : ComponentOf(other) {}

private:
    // Set at the start of each update and used again by Dispose, which skips unloading while it is
    // null.
    std::shared_ptr<ISpriteProvider> spriteProvider_;
    std::shared_ptr<Engine::Sprite> spriteUnique_;
    std::shared_ptr<Engine::Sprite> spriteMain_;
};

// A world's filler decorations, one child per filler entry (made or destroyed to match),
// shown once the world is shown full.
class DisplayDecorFillers final : public Engine::ComponentOf<DisplayDecorFillers>, public IDisposable {
public:
    static constexpr std::string_view Name = "DisplayDecorFillers";
    static constexpr int sortingOrder = -6;

    Task<void> UpdateView(std::shared_ptr<MapViewPixelConfig> mapData,
                          std::shared_ptr<WorldViewArchetypeData> archetypeData,
                          std::shared_ptr<WorldViewData> worldData, std::shared_ptr<WorldViewSprites> sprites,
                          std::shared_ptr<GameState> save, int index);
    // Takes the filler key directly, for a caller that has no WorldViewSprites; the overload above
    // ends up here.
    Task<void> UpdateView(std::shared_ptr<MapViewPixelConfig> mapData,
                          std::shared_ptr<WorldViewArchetypeData> archetypeData,
                          std::shared_ptr<WorldViewData> worldData, std::string spriteDecorFillerKey,
                          std::shared_ptr<GameState> save, int index);
    void Dispose() override;

    DisplayDecorFillers() = default;
    // As with the main decorations, loaded sprites stay with the original.
    DisplayDecorFillers(const DisplayDecorFillers& other) : ComponentOf(other) {}

private:
    std::shared_ptr<ISpriteProvider> spriteProvider_;
    // One sprite shared by all filler children, so it is unloaded once and not per child.
    std::shared_ptr<Engine::Sprite> spriteDecorFiller_;
};

}  // namespace Vexo
