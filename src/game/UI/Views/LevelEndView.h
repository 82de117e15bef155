#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/ILevelEndView.h"

namespace Vexo {

class ILocalizationService;

// The level-end popup: title, stars, the result text with the score, the quit (or next)
// button, replay on a defeat, rules, and the friends ranking or the sign-in offer.
class LevelEndView final : public Engine::TemplateComponent<LevelEndView, View>, public ILevelEndView {
public:
    static constexpr std::string_view Name = ILevelEndView::Name;
    static inline bool IsDebugging = false;
    // The quit button of a won level is this much larger than the replay button.
    static constexpr float BigButtonFactor = 1.4f;

    Engine::Ref<Engine::Text> levelNum;
    Engine::Ref<Engine::Text> description;
    std::vector<Engine::Ref<Engine::SceneObject>> stars;
    Engine::Ref<Engine::Button> help;
    Engine::Ref<Engine::Button> replay;
    Engine::Ref<Engine::Button> quit;
    Engine::Ref<Engine::Text> textButtonQuit;
    Engine::Ref<Engine::Text> textButtonNext;
    Engine::Ref<Engine::Button> facebookConnect;
    Engine::Ref<Engine::Button> close;
    Engine::Ref<Engine::SceneObject> facebookConnected;
    Engine::Ref<Engine::SceneObject> facebookDisconnected;
    // The card behind the buttons, hanging from its top edge. A won level shows no replay
    // button; when no ranking shows either, the card ends that row higher, right under the
    // sign-in offer, instead of keeping an empty band there.
    Engine::Ref<Engine::RectTransform> window;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(LevelEndView, levelNum, description, stars, replay, quit),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(LevelEndView, help, textButtonQuit, textButtonNext, facebookConnect,
                                          close, facebookConnected, facebookDisconnected, window));
    }

    LevelEndView() = default;
    LevelEndView(const LevelEndView&) = default;

    void Init() override;

    void SetButtons(bool isDefeat) override;
    void ShowTitle(int levelNumber) override;
    void ShowStars(int value) override;
    void ShowDescription(int percent, int score, bool vexo) override;
    void UpdateView(CancellationToken token) override;

    Task<void> OnReplay(CancellationToken token) override;
    Task<void> OnClose(CancellationToken token) override;
    Task<void> OnHelp(CancellationToken token) override;
    Task<void> OnFacebookConnect(CancellationToken token) override;

    // The result text of a level: its key and whether the score goes into it.
    static std::string_view DescriptionKey(int percent, bool vexo);

    Engine::Vector2 SizeDeltaButtonSmall() const { return sizeDeltaButtonSmall_; }
    Engine::Vector2 SizeDeltaButtonBig() const { return sizeDeltaButtonBig_; }

private:
    void FitWindow();

    std::shared_ptr<ILocalizationService> localization_;
    bool isButtonSizeInited_ = false;
    Engine::Vector2 sizeDeltaButtonSmall_{};
    Engine::Vector2 sizeDeltaButtonBig_{};
    // The card's height in the template, and how much of it the replay row takes: from the
    // top of the replay button to the top of the large quit button.
    float windowHeight_ = 0.0f;
    float replayRow_ = 0.0f;
};

}  // namespace Vexo
