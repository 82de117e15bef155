#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Framework/View.h"
#include "game/Models/AchievementType.h"
#include "game/UI/Modules/CheatModule.h"

namespace Vexo {

class GameState;

// The developer panel: the option switches, the level unlocker, the save and content resets,
// the restart, the question tester, the ads panel and the achievement-progress editor. Each
// event operation waits, with its token, for the next event of one control. The engine has no
// text field or drop-down: the level to unlock is a stepper, and the ads mode and the
// achievement kind are buttons that step through their options.
class CheatModuleView final : public Engine::TemplateComponent<CheatModuleView, View> {
public:
    static constexpr std::string_view Name = "CheatModuleView";

    // The options of the achievement editor; option i stands for AchievementType i.
    static constexpr std::string_view AchievementOptions[] = {
        "None",           "Partie - Play Games", "Vexo - Win Vexo Modes", "Mot - Guess Words",
        "Use Bonus Bomb", "Use Bonus Letter",    "Use Bonus Definition"};

    Engine::Ref<Engine::Toggle> enableCheats;
    Engine::Ref<Engine::Toggle> showQuestionAswhers;
    Engine::Ref<Engine::Toggle> showGridWords;
    Engine::Ref<Engine::Toggle> clickToSkipLevel;
    Engine::Ref<Engine::Toggle> showEnterWordWords;
    Engine::Ref<Engine::Toggle> skipMissionTimer;
    // The level to unlock, and the stepper that sets it.
    Engine::Ref<Engine::Text> unlockLevel;
    Engine::Ref<Engine::Button> unlockLevelLess;
    Engine::Ref<Engine::Button> unlockLevelMore;
    Engine::Ref<Engine::Button> applyUnlockLevel;
    Engine::Ref<Engine::Button> clearSaves;
    Engine::Ref<Engine::Button> clearContent;
    Engine::Ref<Engine::Button> restart;
    Engine::Ref<Engine::Button> close;
    Engine::Ref<Engine::Button> questionTester;
    Engine::Ref<Engine::Button> adsPanelButton;
    Engine::Ref<Engine::SceneObject> adsPanel;
    Engine::Ref<Engine::Text> adsDeviceId;
    Engine::Ref<Engine::Toggle> displayAdsStatus;
    Engine::Ref<Engine::Toggle> preShowInfo;
    Engine::Ref<Engine::Button> adsMode;
    Engine::Ref<Engine::Text> adsModeText;
    Engine::Ref<Engine::Button> achievementsPanelButton;
    Engine::Ref<Engine::SceneObject> achievementsPanel;
    Engine::Ref<Engine::Button> currentAchievementDropdown;
    Engine::Ref<Engine::Text> currentAchievementText;
    Engine::Ref<Engine::SceneObject> editAchievementGroup;
    Engine::Ref<Engine::Text> currentAchievementProgressText;
    Engine::Ref<Engine::Text> currentAchievementProgressToAddText;
    Engine::Ref<Engine::Text> currentAchievementProgressNewText;
    Engine::Ref<Engine::Button> addOneProgress;
    Engine::Ref<Engine::Button> addTenProgress;
    Engine::Ref<Engine::Button> applyAchievements;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(CheatModuleView, enableCheats, showQuestionAswhers, showGridWords,
                                 clickToSkipLevel, showEnterWordWords, skipMissionTimer, unlockLevel,
                                 applyUnlockLevel, clearSaves, clearContent, restart, close, questionTester),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(
                CheatModuleView, unlockLevelLess, unlockLevelMore, adsPanelButton, adsPanel, adsDeviceId,
                displayAdsStatus, preShowInfo, adsMode, adsModeText, achievementsPanelButton,
                achievementsPanel, currentAchievementDropdown, currentAchievementText, editAchievementGroup,
                currentAchievementProgressText, currentAchievementProgressToAddText,
                currentAchievementProgressNewText, addOneProgress, addTenProgress, applyAchievements));
    }

    CheatModuleView() = default;
    CheatModuleView(const CheatModuleView& other);

    std::shared_ptr<GameState> currentGameState;
    AchievementType currentAchievementType = AchievementType::Unknown;
    // Made on first use with one zero entry per kind.
    std::optional<std::map<AchievementType, int>> achievementProgressToAdd;

    void Init() override;
    void Dispose() override;

    Task<bool> OnEnableCheatsAsync(CancellationToken token);
    Task<bool> OnShowQuestionAswhersAsync(CancellationToken token);
    Task<bool> OnShowGridWordsAsync(CancellationToken token);
    Task<bool> OnClickToSkipLevelAsync(CancellationToken token);
    Task<bool> OnShowEnterWordWordsAsync(CancellationToken token);
    Task<bool> OnSkipMissionTimerAsync(CancellationToken token);
    Task<void> OnQuestionTesterAsync(CancellationToken token);
    Task<void> OnRestartAsync(CancellationToken token);
    // The text of the level field at the click.
    Task<std::string> OnApplyUnlockLevelAsync(CancellationToken token);
    Task<void> OnClearSavesAsync(CancellationToken token);
    Task<void> OnClearContentAsync(CancellationToken token);
    Task<void> OnCloseAsync(CancellationToken token);
    // The first of the ads options' changes: its index, then one slot per option, only the
    // first one's filled.
    using AdsFeature =
        std::tuple<int, std::optional<bool>, std::optional<bool>, std::optional<CheatModule::AdsMode>>;
    Task<AdsFeature> OnAdsFeatureAsync(CancellationToken token);
    Task<AchievementType> OnCurrentAchievementTypeChangedAsync(CancellationToken token);

    // Fills the panel from the settings and the game state.
    void UpdateView(const CheatModule::CheatState& state, std::shared_ptr<GameState> gameState);
    void AddToCurrentAchievement(int amount);
    void ApplyNewAchievements();
    // Shows the editor for another kind (Unknown hides it).
    void SelectAchievementType(AchievementType type);

    // Raised by the two stepping buttons with the option they step to.
    Engine::Event<CheatModule::AdsMode> adsModeChanged;
    Engine::Event<AchievementType> achievementTypeChanged;

    int UnlockLevelValue() const { return unlockLevelValue_; }
    CheatModule::AdsMode AdsModeValue() const { return adsModeValue_; }

private:
    // The stored progress of the catalogue's last achievement of the kind, none without one.
    std::optional<int> StoredProgress(AchievementType type) const;
    std::map<AchievementType, int>& PendingProgress();
    void ShowUnlockLevel();
    void ShowAdsMode();

    int unlockLevelValue_ = 1;
    CheatModule::AdsMode adsModeValue_ = CheatModule::AdsMode::NoCheat;
};

}  // namespace Vexo
