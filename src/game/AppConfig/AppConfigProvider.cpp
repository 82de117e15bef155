/*
 * Chooses the catalogue at start-up, checks that its levels have grids to play, and connects grid
 * links to the grids provider. The configuration asset comes first and the XML text asset is the
 * fallback; both go through the same check. The check precedes the connection, so a refused
 * catalogue leaves the link source as it was. The grids must be loaded before InitAsync, because a
 * link cannot be confirmed without them.
 */
#include "game/AppConfig/AppConfigProvider.h"

#include <stdexcept>

#include "engine/assets/AssetCatalog.h"
#include "game/AppConfig/AppConfigConfig.h"
#include "game/AppConfig/AppConfigXmlParser.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Grids/IGridsProvider.h"

namespace Vexo {

namespace {

// An asset saved without a catalogue still reads as an (empty) object.
bool HoldsCatalogue(const std::shared_ptr<AppConfigConfig>& asset) {
    // One world or one achievement is enough for the asset to win over the local file.
    return asset && asset->appConfig &&
           !(asset->appConfig->Worlds.empty() && asset->appConfig->Achievements.empty());
}

}  // namespace

// A level with grid links is judged by those links alone, and its inline grids are not looked at.
// A level without links needs at least one inline grid, and each of them has to pass its own
// check.
void AppConfigProvider::EnsurePlayable(const AppConfig& config, const IGridsProvider& grids) {
    const IGridsProvider::GridMap* known = grids.GetAll();
    const auto check = [&](const std::vector<std::shared_ptr<World>>& worlds) {
        for (const auto& world : worlds) {
            for (const auto& level : world->Levels) {
                const std::string where = "level \"" + level->Id + "\" of world \"" + world->Id + "\"";
                for (const auto& link : level->GridLinks) {
                    // A null map counts as holding no grids: the first link throws, while a
                    // catalogue without links can still pass.
                    if (!known || known->find(link.Link) == known->end()) {
                        throw std::invalid_argument("[AppConfigProvider] " + where + " links grid \"" +
                                                    link.Link + "\", which the built-in grids lack");
                    }
                }
                if (level->GridLinks.empty()) {
                    if (level->Grids.empty())
                        throw std::invalid_argument("[AppConfigProvider] " + where + " has no grid");
                    for (const auto& grid : level->Grids) {
                        if (!grid)
                            throw std::invalid_argument("[AppConfigProvider] " + where +
                                                        " holds an empty grid");
                        grid->EnsurePlayable(where);
                    }
                }
            }
        }
    };
    check(config.Worlds);
    // Remote worlds obey the same rules as the built-in ones.
    check(config.RemoteWorlds);
}

Task<> AppConfigProvider::InitAsync() {
    const auto configs = Services::GetService<IConfigProvider>();
    const std::shared_ptr<AppConfigConfig> asset = co_await configs->LoadConfigAsync<AppConfigConfig>();
    // There is no authoring editor in this build, so the asset's own catalogue is used.
    std::shared_ptr<AppConfig> loaded = HoldsCatalogue(asset) ? asset->GetAppConfig() : nullptr;

    if (!loaded) {
        Debug::LogWarning("[AppConfigProvider] fallback to local file");
        auto handle = Engine::Assets::Catalog().LoadAssetAsync<Engine::TextAsset>(localFileKey);
        std::string text;
        try {
            const std::shared_ptr<Engine::TextAsset> textAsset = co_await handle.Task();
            text = textAsset->text;
        } catch (...) {
            // The handle is released on the failing path as well as the normal one. The text is
            // copied out before the release, so parsing does not need the asset.
            handle.Release();
            throw;
        }
        handle.Release();
        loaded = AppConfigXmlParser::Parse(text);
    }

    const std::shared_ptr<IGridsProvider> grids = Services::GetService<IGridsProvider>();
    EnsurePlayable(*loaded, *grids);
    // The links resolve against the grids they were checked against, for as long as those live.
    GridLink::SetGridSource([weak = std::weak_ptr<IGridsProvider>(grids)](std::string_view key) {
        // The source outlives this call, so it holds the provider weakly and does not extend its
        // life.
        const auto live = weak.lock();
        if (!live) throw std::out_of_range("[GridLink] The grids the catalogue was checked against are gone");
        return live->Get(key);
    });
    appConfig = std::move(loaded);
}

}  // namespace Vexo
