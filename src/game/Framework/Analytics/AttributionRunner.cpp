/*
 * Writes each SDK callback back to that SDK's log as the callback's name followed by its text. The
 * SDK pointer must not be null; AttributionAnalytics creates a runner only when it has one.
 */
#include "game/Framework/Analytics/AttributionRunner.h"

namespace Vexo {

void AttributionRunner::OnConversionDataSuccess(const std::string& conversionData) {
    sdk_->Log("AttributionRunner", "onConversionDataSuccess " + conversionData);
}

void AttributionRunner::OnConversionDataFail(const std::string& error) {
    sdk_->Log("AttributionRunner", "onConversionDataFail " + error);
}

void AttributionRunner::OnAppOpenAttribution(const std::string& attributionData) {
    sdk_->Log("AttributionRunner", "onAppOpenAttribution " + attributionData);
}

void AttributionRunner::OnAppOpenAttributionFailure(const std::string& error) {
    sdk_->Log("AttributionRunner", "onAppOpenAttributionFailure " + error);
}

}  // namespace Vexo
