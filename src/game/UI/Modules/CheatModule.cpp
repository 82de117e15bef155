/*
 * Loads and saves the cheat state under one shared key and names the ad modes.
 */
#include "game/UI/Modules/CheatModule.h"

#include "game/Framework/SaveSystem/ISaveSystem.h"
#include "game/Framework/Services.h"

namespace Vexo {

Task<std::shared_ptr<CheatModule::CheatState>> CheatModule::CheatState::LoadAsync() {
    auto load = Services::GetService<ISaveSystem>()->LoadAsync<std::shared_ptr<CheatState>>(cheatModuleKey);
    std::shared_ptr<CheatState> stored = co_await load;
    // With nothing stored the caller gets a fresh default state, never null; it is not written
    // back until SaveAsync is called.
    co_return stored ? stored : std::make_shared<CheatState>();
}

Task<void> CheatModule::CheatState::SaveAsync() const {
    auto save = Services::GetService<ISaveSystem>()->SaveAsync(cheatModuleKey, *this);
    co_await save;
}

std::string_view CheatModule::ToString(AdsMode mode) {
    switch (mode) {
        case AdsMode::ForsedOff:
            return "ForsedOff";
        case AdsMode::ForsedOn:
            return "ForsedOn";
        case AdsMode::NoCheat:
            break;
    }
    // Shared by NoCheat and by any value outside the named modes.
    return "NoCheat";
}

}  // namespace Vexo
