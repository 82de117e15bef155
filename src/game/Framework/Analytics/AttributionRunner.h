#pragma once

#include <memory>

#include "engine/platform/IAttributionSdk.h"

namespace Vexo {

// Receives the attribution SDK's install callbacks; each only goes to the SDK's own log,
// since nothing in the game uses conversion or attribution data.
class AttributionRunner final : public Engine::IAttributionReceiver {
public:
    explicit AttributionRunner(std::shared_ptr<Engine::IAttributionSdk> sdk) : sdk_(std::move(sdk)) {}

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    std::shared_ptr<Engine::IAttributionSdk> sdk_;
};

}  // namespace Vexo
