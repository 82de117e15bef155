#pragma once

#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

struct Chest;

// The rewards of an unlocked chest: one element per kind of reward it gives.
class ChestCollectView final : public Engine::TemplateComponent<ChestCollectView, View> {
public:
    static constexpr std::string_view Name = "ChestCollectView";

    // One reward: its element, shown only when the chest gives some, and its amount.
    struct BonusElement {
        Engine::Ref<Engine::SceneObject> sceneObject;
        Engine::Ref<Engine::Text> textAmount;

        void Remap(const Engine::CloneMap& map) {
            sceneObject.Remap(map);
            textAmount.Remap(map);
        }
    };

    Engine::Ref<Engine::Button> backButton;
    BonusElement questionsBonus;
    BonusElement definitionsBonus;
    BonusElement lettersBonus;
    BonusElement bombsBonus;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(ChestCollectView, backButton, questionsBonus, definitionsBonus,
                                    lettersBonus, bombsBonus);
    }

    ChestCollectView() = default;
    ChestCollectView(const ChestCollectView&) = default;

    Task<void> BackAsync(CancellationToken token);
    void SetChestBonuses(const Chest& chestInfo);
};

}  // namespace Vexo

namespace Vexo::Engine {

// {"sceneObject": {"ref": path}, "textAmount": {"ref": path}}
template <>
struct TemplateValue<ChestCollectView::BonusElement> {
    static ChestCollectView::BonusElement Read(const TemplateJson& json, const TemplateReadContext& context,
                                               std::string_view field) {
        if (!json.is_object() || !json.contains("sceneObject") || !json.contains("textAmount"))
            context.Fail(field, "must be {\"sceneObject\": ref, \"textAmount\": ref}, not " + json.dump());
        ChestCollectView::BonusElement element;
        element.sceneObject = TemplateValue<Ref<SceneObject>>::Read(json["sceneObject"], context, field);
        element.textAmount = TemplateValue<Ref<Text>>::Read(json["textAmount"], context, field);
        return element;
    }
};

namespace detail {
// Its references point into the clone like any other.
template <>
struct IsRef<ChestCollectView::BonusElement> : std::true_type {};
}  // namespace detail

}  // namespace Vexo::Engine
