#pragma once

#include <string_view>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "game/Framework/View.h"
#include "game/UI/Modules/CheatModule.h"

namespace Vexo {

// Two lights for developers: whether an interstitial and a rewarded video are ready, in the
// colour of the forced mode, each fading out after it was lit.
class AdsStatusesView final : public Engine::TemplateComponent<AdsStatusesView, View> {
public:
    static constexpr std::string_view Name = "AdsStatusesView";

    Engine::Color colorNoVideo;
    Engine::Color colorReady;
    Engine::Color colorNoVideoForcedOn;
    Engine::Color colorReadyForcedOff;
    Engine::Ref<Engine::Image> interstitial;
    Engine::Ref<Engine::Image> rewarded;
    float timeToDie = 1.0f;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(AdsStatusesView, interstitial, rewarded),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(AdsStatusesView, colorNoVideo, colorReady, colorNoVideoForcedOn,
                                          colorReadyForcedOff, timeToDie));
    }

    AdsStatusesView() = default;
    AdsStatusesView(const AdsStatusesView&) = default;

    void UpdateInterstitial(bool status, CheatModule::AdsMode mode);
    void UpdateRewarded(bool status, CheatModule::AdsMode mode);
    void UpdateImage(Engine::Image& image, bool status, CheatModule::AdsMode mode);

    // The light's colour for a status under a mode.
    Engine::Color ColorOf(bool status, CheatModule::AdsMode mode) const;
};

}  // namespace Vexo
