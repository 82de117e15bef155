#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// Account ids and the tracking-consent flags of the player.
struct UserData {
    // The player id the backend assigns at log-in.
    std::string VexoId;
    std::string FacebookId;
    bool iosAppTrackingPopupShown = false;
    bool iosRejectedAppTracking = false;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("VexoId", &UserData::VexoId),
                               Engine::Field("FacebookId", &UserData::FacebookId),
                               Engine::Field("iosAppTrackingPopupShown", &UserData::iosAppTrackingPopupShown),
                               Engine::Field("iosRejectedAppTracking", &UserData::iosRejectedAppTracking));
    }
};

}  // namespace Vexo
