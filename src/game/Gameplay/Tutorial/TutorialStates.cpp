/*
 * Chooses the step-1 and step-2 states for a level and writes them into the shared level record.
 * The normal states go in first; a tutorial level then swaps the current level for the first
 * world's and replaces one of the two states. The record must exist beforehand, as the states
 * fetch it too when they are built.
 */
#include "game/Gameplay/Tutorial/TutorialStates.h"

#include <fmt/format.h>

#include <memory>

#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step1Level2State.h"
#include "game/Gameplay/Tutorial/Step1Level3State.h"
#include "game/Gameplay/Tutorial/Step1Level4State.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Gameplay/Tutorial/Step2Level5State.h"
#include "game/Gameplay/Tutorial/Step2NormalState.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/World.h"

namespace Vexo {
namespace {

// The first world's level of that number, or none when the first world has no such level.
std::shared_ptr<Level> TutorialLevel(int levelIntID) {
    const auto appConfig = Services::GetService<IAppConfigProvider>()->GetAppConfig();
    if (!appConfig) return nullptr;
    const auto worlds = appConfig->GetAllWorlds();
    if (worlds.empty() || !worlds.front()) return nullptr;
    const auto& levels = worlds.front()->Levels;
    // Level numbers start at 1, so 3 reads index 2, and 5 in a world of four levels gives null.
    // The test below 1 matters for 0, whose index would wrap round to a huge value.
    if (levelIntID < 1 || static_cast<std::size_t>(levelIntID) > levels.size()) return nullptr;
    return levels[static_cast<std::size_t>(levelIntID) - 1];
}

}  // namespace

void TutorialStates::ResolveSpecialGameplayStates(GameState& save, int levelIntID, bool& anySpecial) {
    auto levelSharedData = SharedData::Get<LevelSharedData>();
    // Set before any early return, so a tutorial state from an earlier level cannot linger.
    levelSharedData->Step1State = std::make_shared<Step1NormalState>();
    levelSharedData->Step2State = std::make_shared<Step2NormalState>();
    anySpecial = false;
    // NeedTutorial is not asked for levels above 5.
    if (levelIntID > LastTutorialLevel || !save.NeedTutorial(levelIntID)) return;

    auto level = TutorialLevel(levelIntID);
    if (!level) {
        // Content without that tutorial level: the level is played as it is.
        Debug::LogError(
            fmt::format("[TutorialStates] The first world has no level {0}: no tutorial.", levelIntID));
        return;
    }
    // Replaced only on the tutorial path; the returns above leave CurrentLevel untouched.
    levelSharedData->CurrentLevel = std::move(level);
    switch (levelIntID) {
        case 1:
            levelSharedData->Step1State = std::make_shared<Step1Level1State>();
            break;
        case 2:
            levelSharedData->Step1State = std::make_shared<Step1Level2State>();
            break;
        case 3:
            levelSharedData->Step1State = std::make_shared<Step1Level3State>();
            break;
        case 4:
            levelSharedData->Step1State = std::make_shared<Step1Level4State>();
            break;
        // Only 5 gets here: larger numbers returned early and those below 1 found no level. Step 1
        // keeps its normal state, just as step 2 does for levels 1 to 4.
        default:
            levelSharedData->Step2State = std::make_shared<Step2Level5State>();
            break;
    }
    anySpecial = true;
}

}  // namespace Vexo
