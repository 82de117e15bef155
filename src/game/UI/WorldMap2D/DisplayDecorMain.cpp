/*
 * Loads decoration sprites for one world and puts them on child objects, reusing the children that
 * exist and making the others. Both components follow one path: load through the sprite provider,
 * store the sprite for Dispose, then either switch the renderers off or place them, depending on
 * the world's status. RendererAt finds or makes a child and Place gives it sprite, scale and
 * position. The provider is kept because Dispose must unload through the one that loaded.
 */
#include "game/UI/WorldMap2D/DisplayDecorMain.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/world2d/SpriteRenderer.h"
#include "game/Framework/Services.h"
#include "game/UI/WorldMap2D/WorldStatusAt.h"

namespace Vexo {

namespace {

// Children are kept and merely stop drawing, so a later update can reuse them through RendererAt,
// which enables them again.
void SwitchOffRenderers(Engine::SceneObject& root) {
    for (auto* renderer : root.GetComponentsInChildren<Engine::SpriteRenderer>(true))
        renderer->SetEnabled(false);
}

// The sprite renderer of child `index`, switched on; made (with an object of `name`) when the
// object has no such child.
Engine::SpriteRenderer& RendererAt(Engine::SceneObject& root, std::size_t index, const char* name,
                                   int sortingOrder, bool insertAtIndex) {
    // An existing child keeps its own name and sorting order; both arguments apply just to a child
    // made below.
    if (index < root.Children().size()) {
        auto& child = *root.Children()[index];
        auto* renderer = child.GetComponent<Engine::SpriteRenderer>();
        if (renderer == nullptr) renderer = &child.AddComponent<Engine::SpriteRenderer>();
        renderer->SetEnabled(true);
        return *renderer;
    }
    auto& child = Engine::SceneObject::Create(name, &root);
    // A new object need not land at the wanted place by itself, and later lookups go by child
    // index.
    if (insertAtIndex) child.SetSiblingIndex(static_cast<int>(index));
    auto& renderer = child.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

// Scale is local to the parent but the position goes through SetPosition, not a local setter, so
// mapData must supply it in that same space.
void Place(Engine::SpriteRenderer& renderer, std::shared_ptr<Engine::Sprite> sprite, float scale,
           Engine::Vector3 position) {
    renderer.SetSprite(std::move(sprite));
    auto& transform = renderer.GetTransform();
    transform.SetLocalScale({scale, scale, scale});
    transform.SetPosition(position);
}

}  // namespace

Task<void> DisplayDecorMain::UpdateView(std::shared_ptr<MapViewPixelConfig> mapData,
                                        std::shared_ptr<WorldViewArchetypeData> archetypeData,
                                        std::shared_ptr<WorldViewData> worldData,
                                        std::shared_ptr<WorldViewSprites> sprites,
                                        std::shared_ptr<GameState> save, int index) {
    // The component can be destroyed while a load is pending. After each await this reference is
    // tested before any member is touched.
    const Engine::Ref<DisplayDecorMain> self(this);
    if (!mapData || !archetypeData || !worldData || !sprites || !save)
        throw std::invalid_argument("[DisplayDecorMain] UpdateView with missing art");
    spriteProvider_ = Services::GetService<ISpriteProvider>();
    auto provider = spriteProvider_;
    auto uniqueLoad = provider->LoadAsync(sprites->SpriteDecorUniqueKey(), {});
    auto unique = co_await uniqueLoad;
    if (!self) co_return;
    // Stored before the status check, so that Dispose also returns the sprites of a world whose
    // decorations are not drawn.
    spriteUnique_ = unique;
    auto mainLoad = provider->LoadAsync(sprites->SpriteDecorMainKey(), {});
    auto main = co_await mainLoad;
    if (!self) co_return;
    spriteMain_ = main;
    // Relies on the order of the enum: every status below ShownFull counts as not yet decorated.
    // The save is read after the loads, so the status is the one that holds at that moment.
    if (WorldStatusAt(*save, index) < GameWorldStatus::ShownFull) {
        SwitchOffRenderers(Owner());
        co_return;
    }
    // Main must come before unique. On an object without children, index 0 is not below size 0, so
    // a child is made; then index 1 is not below size 1 and the second is made beside it.
    Place(RendererAt(Owner(), 0, "(AUTO) Decor Main", sortingOrder, true), spriteMain_,
          worldData->ScaleDecorMain(), mapData->DecorPosition(index, archetypeData->GetMainDecorPosition(0)));
    Place(RendererAt(Owner(), 1, "(AUTO) Decor Unique", sortingOrder, true), spriteUnique_,
          worldData->ScaleDecorUnique(),
          mapData->DecorPosition(index, archetypeData->GetMainDecorPosition(1)));
}

void DisplayDecorMain::Dispose() {
    if (spriteProvider_) {
        if (spriteMain_) spriteProvider_->Unload(spriteMain_);
        if (spriteUnique_) spriteProvider_->Unload(spriteUnique_);
    }
    spriteMain_.reset();
    spriteUnique_.reset();
}

Task<void> DisplayDecorFillers::UpdateView(std::shared_ptr<MapViewPixelConfig> mapData,
                                           std::shared_ptr<WorldViewArchetypeData> archetypeData,
                                           std::shared_ptr<WorldViewData> worldData,
                                           std::shared_ptr<WorldViewSprites> sprites,
                                           std::shared_ptr<GameState> save, int index) {
    // Only the filler key is needed from the sprites, so this overload takes it out and forwards
    // the rest to the one that does the work.
    std::string key = sprites ? sprites->SpriteDecorFillerKey() : std::string();
    return UpdateView(std::move(mapData), std::move(archetypeData), std::move(worldData), std::move(key),
                      std::move(save), index);
}

Task<void> DisplayDecorFillers::UpdateView(std::shared_ptr<MapViewPixelConfig> mapData,
                                           std::shared_ptr<WorldViewArchetypeData> archetypeData,
                                           std::shared_ptr<WorldViewData> worldData,
                                           std::string spriteDecorFillerKey, std::shared_ptr<GameState> save,
                                           int index) {
    // The key and the shared pointers are by-value parameters, so the coroutine holds them itself
    // while it waits for the load.
    const Engine::Ref<DisplayDecorFillers> self(this);
    if (!mapData || !archetypeData || !worldData || !save)
        throw std::invalid_argument("[DisplayDecorFillers] UpdateView with missing art");
    spriteProvider_ = Services::GetService<ISpriteProvider>();
    auto provider = spriteProvider_;
    auto load = provider->LoadAsync(spriteDecorFillerKey, {});
    auto filler = co_await load;
    if (!self) co_return;
    spriteDecorFiller_ = filler;
    if (WorldStatusAt(*save, index) < GameWorldStatus::ShownFull) {
        SwitchOffRenderers(Owner());
        co_return;
    }
    const auto fillers = archetypeData->FillerDecorDatas();
    for (std::size_t k = 0; k < fillers.size(); ++k) {
        // No insertion index is needed here: k rises one at a time, so a missing child is appended
        // exactly at k. With 2 children and 4 fillers, k = 0 and 1 reuse, while k = 2 and 3
        // create.
        auto& renderer = RendererAt(Owner(), k, "(AUTO) Decor Filler", sortingOrder, false);
        Place(renderer, spriteDecorFiller_, worldData->GetScaleDecorFiller(fillers[k].isBig),
              mapData->DecorPosition(index, fillers[k].position));
        // Set for each entry, false included, because a reused renderer may still be flipped from
        // an earlier layout.
        renderer.SetFlipX(fillers[k].isMirrored);
    }
    // Removes surplus children from the back, so those just placed stay. With 5 children and 3
    // fillers, the ones at 4 and then 3 go. The size is read again on each pass, so the loop
    // depends on Destroy taking the child out of the list at once.
    while (Owner().Children().size() > fillers.size())
        Engine::SceneObject::Destroy(*Owner().Children().back());
}

// Resetting the pointer makes a second call do nothing until another update has stored a sprite.
void DisplayDecorFillers::Dispose() {
    if (spriteProvider_ && spriteDecorFiller_) spriteProvider_->Unload(spriteDecorFiller_);
    spriteDecorFiller_.reset();
}

}  // namespace Vexo
