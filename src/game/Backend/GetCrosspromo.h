#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "engine/async/Progress.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "game/Backend/Backend.h"
#include "game/Backend/Endpoints/Crosspromo/Crosspromo.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Fetches the cross-promotion package: downloads the archive, unpacks its top-level files into
// the content "crosspromo" folder, reads its "config.json" into CrosspromoData and raises
// OnSuccess. Result is true once all of that held.
//
// The offer comes from the network and opens a link and two images: a "config.json" that is
// missing or does not read, an icon or image that is not a plain file name of the package, or
// a link that is neither https nor a store's, leaves the offer held as it was, gives false and
// raises nothing. A null offer is a valid "no offer".
class GetCrosspromo final : public Controller<GetCrosspromo, bool, Progress> {
public:
    // The content of "config.json".
    struct CrosspromoRemoteConfig {
        std::shared_ptr<Vexo::Crosspromo> crosspromo;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("crosspromo", &CrosspromoRemoteConfig::crosspromo));
        }
    };

    static inline bool IsDebugging = true;
    static const std::string& endpoint();
    // Raised after a run that stored an offer (or "no offer").
    static inline Engine::Event<> OnSuccess;

    Task<void> RunAsync(CancellationToken token) override;

    // The reason an offer is refused, or empty when it may be shown.
    static std::string OfferRefusal(const Vexo::Crosspromo& offer);

private:
    Task<bool> DownloadAsync(Progress progress, CancellationToken token);
    Task<bool> UnpackAsync(Progress progress);
    Task<bool> ParseAsync();

    std::filesystem::path downloadPath_;
    std::filesystem::path archiveFolderPath_;
    std::filesystem::path configFilePath_;
};

}  // namespace Vexo
