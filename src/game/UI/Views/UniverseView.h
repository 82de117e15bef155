#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Scripts/EarlyAdsScript.h"

namespace Vexo {

class AppConfig;
class GameState;
class UniversesConfig;

// The universe-selection screen: one universe at a time, its number, its name on a ribbon in
// its colours, and up to three part buttons with their letter ranges; arrows browse.
class UniverseView final : public Engine::TemplateComponent<UniverseView, View> {
public:
    static constexpr std::string_view Name = "UniverseView";

    std::vector<Engine::Ref<Engine::Button>> universePartButtons;
    Engine::Ref<Engine::Button> prevUniverseButton;
    Engine::Ref<Engine::Button> nextUniverseButton;
    Engine::Ref<Engine::Text> universeNumberText;
    Engine::Ref<Engine::Text> universeNameText;
    Engine::Ref<Engine::Image> ribbonMain;
    std::vector<Engine::Ref<Engine::Image>> ribbonFolds;
    std::vector<Engine::Ref<Engine::Image>> ribbonEnds;
    std::vector<Engine::Ref<Engine::Text>> startLetterTexts;
    std::vector<Engine::Ref<Engine::Text>> finishLetterTexts;
    std::vector<Engine::Ref<Engine::CanvasGroup>> alphaGroups;
    Engine::Vector2 alphaGroupsOffsetPosition;
    float timeToAnimateTotal = 0.3f;
    float timeToAnimatePartButton = 0.25f;
    float sqTimeForPartButtons = 0.08f;
    std::shared_ptr<UniversesConfig> universes;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(UniverseView, universePartButtons, prevUniverseButton, nextUniverseButton,
                                 universeNumberText, universeNameText, ribbonMain),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(UniverseView, ribbonFolds, ribbonEnds, startLetterTexts,
                                          finishLetterTexts, alphaGroups, alphaGroupsOffsetPosition,
                                          timeToAnimateTotal, timeToAnimatePartButton, sqTimeForPartButtons));
    }

    UniverseView() = default;
    UniverseView(const UniverseView&) = default;

    // The early ad code run when the view starts: the ad network's start, and with `startPub`
    // an interstitial shown as soon as one has loaded (kept apart from the last by the early
    // ads' interval, dropped if the view has gone by then).
    void Start() override;

    int UniverseIndex() const { return mUniverseIndex; }
    // Wraps: at or past the number of shown universes is 0, below 0 the last one.
    void SetUniverseIndex(int index);

    Task<void> ShowCurrentUniverse(CancellationToken token);
    Task<void> HideCurrentUniverse(CancellationToken token);
    // Browses with the arrows until an unlocked part is picked: (universe index, part).
    Task<std::pair<int, int>> SelectUniverseAsync(CancellationToken token);
    // -1 for previous, +1 for next.
    Task<int> ChangeUniverseAsync(CancellationToken token);
    Task<int> SelectPartAsync(CancellationToken token);

    void PrepareToAnimateShow();
    Task<void> AnimateShow(CancellationToken token);
    Task<void> AnimateHide(CancellationToken token);

    // The universe the screen opens on: that of the furthest level, or the next world's after
    // the last level of a world; 0 without a played level, the last after the last level.
    void ChooseStartingUniverse(AppConfig& appConfig, GameState& state);

private:
    Task<void> Animate(bool show, CancellationToken token);

    // The ad code's debug text, written after its start line.
    std::string adsDebugText;
    bool startPub = true;
    std::shared_ptr<EarlyAdsScript> ads_;
    bool isUniverseIndexDefined = false;
    int mUniverseIndex = 0;
    int shownCount_ = 0;
};

}  // namespace Vexo
