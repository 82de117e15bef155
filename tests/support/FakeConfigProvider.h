#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "game/Framework/Configs/IConfigProvider.h"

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

}  // namespace Vexo::Testing
