#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/UI/Modules/CheatModule.h"

namespace Vexo {

// A developer's note before an ad: the scenario, the kind of ad, whether it can be reached,
// the forced mode and whether it will show. OK moves on.
class AdsPreShowView final : public Engine::TemplateComponent<AdsPreShowView, View> {
public:
    static constexpr std::string_view Name = "AdsPreShowView";

    Engine::Ref<Engine::Button> ok;
    Engine::Ref<Engine::Text> textScenario;
    Engine::Ref<Engine::Text> textAdsType;
    Engine::Ref<Engine::Text> textReach;
    Engine::Ref<Engine::Text> textAdsMode;
    Engine::Ref<Engine::Text> textResult;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(AdsPreShowView, ok, textScenario, textAdsType, textReach, textAdsMode,
                                    textResult);
    }

    AdsPreShowView() = default;
    AdsPreShowView(const AdsPreShowView&) = default;

    void SetTexts(const std::string& scenario, bool isRewarded, bool isAvailable,
                  CheatModule::AdsMode adsMode, std::optional<bool> isExpectedToShow);
    Task<void> OnContinue(CancellationToken token);
    Task<void> OnContinue();
};

}  // namespace Vexo
