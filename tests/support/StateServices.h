#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Configs/GameplayConfig/GameplayConfig.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/GameStateConfig.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "game/Framework/SaveSystem/PreferencesSaveSystem.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/JSON/JsonService.h"
#include "game/Startup.h"
#include "support/StateFixture.h"
#include "support/TempFolder.h"

namespace Vexo::Testing {

// Configuration assets held in memory, each read from its authored JSON text, optionally
// ready only some frames after the request (as a real asset load is).
class FakeConfigProvider final : public IConfigProvider {
public:
    template <class T>
    void Add(std::string_view name, std::string_view fieldStyleJson) {
        assets_[std::string(name)] =
            Entry{TypeId::Of<T>(), std::make_shared<T>(Engine::Json::Deserialize<T>(fieldStyleJson, true))};
    }

    int delayFrames = 0;
    int loads = 0;

protected:
    Task<Entry> LoadConfigCore(std::string key, Engine::AssetType type, bool useCache) override;

private:
    static Task<Entry> Deliver(Entry entry, int frames);

    std::map<std::string, Entry, std::less<>> assets_;
};

// The state's services over a real preference store in a temporary folder: the JSON service,
// the preference save system, the configuration assets, shared data and a catalogue.
class StateServices : public StateFixture {
public:
    static constexpr std::string_view DefaultGameStateConfig = R"({
        "debugOptions": {"LevelData": {"BestScore": 100, "BestPercent": 100, "BestVexo": false},
                         "UnlockFrom": 1, "UnlockTo": 4, "Enabled": true},
        "debugGameState": {"questions": 99},
        "releaseGameState": {"questions": 20, "Bombs": 1},
        "emptyGameState": {"questions": 15, "Bombs": 2, "Letters": 2, "Definitions": 2,
                           "GamePreferences": {"MusicEnabled": true, "SoundFxEnabled": true,
                                               "NotificationsEnable": true, "TutorialEnable": true}}
    })";

    StateServices() : folder(true), configs(std::make_shared<FakeConfigProvider>()) {
        Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
        Services::Register<IAppConfigProvider>(std::make_shared<FixedAppConfigProvider>(appConfig));
        Engine::Preferences::Open(folder / "prefs.db");
        Services::Register<IJsonService>(std::make_shared<JsonService>());
        Services::Register<ISaveSystem>(std::make_shared<PreferencesSaveSystem>());
        Services::Register<IConfigProvider>(configs);
        configs->Add<GameStateConfig>("GameStateConfig", DefaultGameStateConfig);
        configs->Add<GameplayConfig>("GameplayConfig", "{}");
    }
    ~StateServices() { Engine::Preferences::Close(); }

    // A provider as the application registers it, its states linked as the application links them.
    std::shared_ptr<GameStateProvider> RegisterStateProvider() {
        auto provider = std::make_shared<GameStateProvider>();
        Startup::LinkGameState(provider->Links());
        Services::Register<IGameStateProvider>(provider);
        return provider;
    }

    // Stores `state` as the saved text, as an earlier run would have left it.
    void StoreState(const GameState& state) {
        Engine::Preferences::Store().SetString("GameState", Engine::Json::Serialize(state, true));
    }

    std::string StoredText() const { return Engine::Preferences::Store().GetString("GameState"); }

    TempFolder folder;
    std::shared_ptr<FakeConfigProvider> configs;
};

}  // namespace Vexo::Testing
