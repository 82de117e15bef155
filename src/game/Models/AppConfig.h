#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Models/Achievement.h"
#include "game/Models/Universe.h"
#include "game/Models/World.h"

namespace Vexo {

// The content catalogue: the achievements and the worlds of the map in their order. Worlds a
// content update downloaded are held apart in RemoteWorlds; each takes the place of the
// built-in world with its Id or comes after the built-in worlds. Every lookup works on that
// merged list and answers null when nothing matches. Main thread only.
class AppConfig {
public:
    static inline bool IsDebugging = false;

    std::vector<std::shared_ptr<Achievement>> Achievements;
    std::vector<std::shared_ptr<World>> Worlds;
    std::vector<std::shared_ptr<World>> RemoteWorlds;

    // Worlds itself while there are no downloaded worlds, else the merged list (built once and
    // held until ClearCache). The reference stays valid until ClearCache or a change of Worlds.
    const std::vector<std::shared_ptr<World>>& GetAllWorlds();

    // Every non-empty part of every universe index, in order of first appearance.
    std::vector<std::shared_ptr<Universe>> GetUniverses();
    // Part 0 is A-H, 1 is I-O, 2 is P-Z; any other part answers null.
    std::shared_ptr<Universe> GetUniverse(int index, int part);
    // Cached per (index, start, end), empty universes included, until ClearCache.
    std::shared_ptr<Universe> GetUniverse(int index, char16_t startLetter, char16_t endLetter);
    std::shared_ptr<Universe> UniverseAH(int index) { return GetUniverse(index, u'A', u'H'); }
    std::shared_ptr<Universe> UniverseIO(int index) { return GetUniverse(index, u'I', u'O'); }
    std::shared_ptr<Universe> UniversePZ(int index) { return GetUniverse(index, u'P', u'Z'); }

    std::shared_ptr<World> GetWorld(std::string_view id);
    std::shared_ptr<World> GetWorldWithLevel(std::string_view levelId);
    // The world after `current`; null after the last, the first world for one not listed.
    std::shared_ptr<World> GetNextWorld(const std::shared_ptr<World>& current);
    std::shared_ptr<Level> GetLevel(std::string_view levelId);

    // Forgets the universes and the merged world list, so a replaced RemoteWorlds shows at the
    // next request.
    void ClearCache();

    // A new catalogue with copies of the three lists holding the same records; empty caches.
    std::shared_ptr<AppConfig> Clone() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Achievements", &AppConfig::Achievements),
                               Engine::Field("Worlds", &AppConfig::Worlds),
                               Engine::Field("RemoteWorlds", &AppConfig::RemoteWorlds));
    }

private:
    using UniverseKey = std::tuple<int, char16_t, char16_t>;

    std::map<UniverseKey, std::shared_ptr<Universe>> universes_;
    std::optional<std::vector<std::shared_ptr<World>>> cachedWorlds_;
};

}  // namespace Vexo
