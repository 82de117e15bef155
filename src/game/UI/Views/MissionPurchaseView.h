#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Shop/ShopAcessPack.h"

namespace Vexo {

// What the two mission purchase views share: the mission-access item of their template, its
// price line, the buy button and the loader shown while the store is not ready.
class MissionPurchaseView : public View {
public:
    std::shared_ptr<ShopAcessPack> item;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Button> buy;
    Engine::Ref<Engine::Button> close;
    Engine::Ref<Engine::SceneObject> loader;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(MissionPurchaseView, item, priceText, buy, close, loader);
    }

    // The price line from the store's texts of the item; buy while online, else the loader.
    void DisplayItem(bool isOnline);
    void ShowLoader();
    Task<void> OnBuyAsync(CancellationToken token);
    Task<void> OnCloseAsync(CancellationToken token);

protected:
    MissionPurchaseView() = default;
    MissionPurchaseView(const MissionPurchaseView&) = default;
};

}  // namespace Vexo
