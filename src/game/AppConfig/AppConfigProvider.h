#pragma once

#include <memory>
#include <string_view>

#include "game/AppConfig/IAppConfigProvider.h"

namespace Vexo {

class IGridsProvider;

// Loads the catalogue once at start-up: the AppConfigConfig asset's catalogue, or, when that
// holds none, the "app-config" XML text asset. Every level must be playable: its grid links
// must name grids the grids provider holds and its inline grids must have words and letters.
class AppConfigProvider final : public IAppConfigProvider {
public:
    static constexpr std::string_view localFileKey = "app-config";

    // Fails for an asset that cannot be loaded, invalid XML, or a level that cannot be played.
    Task<> InitAsync() override;
    std::shared_ptr<AppConfig> GetAppConfig() const override { return appConfig_; }

    // Throws std::invalid_argument naming the first level whose grids cannot be played.
    static void EnsurePlayable(const AppConfig& config, const IGridsProvider& grids);

private:
    std::shared_ptr<AppConfig> appConfig_;
};

}  // namespace Vexo
