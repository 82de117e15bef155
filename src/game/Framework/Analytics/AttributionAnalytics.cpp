#include "game/Framework/Analytics/AttributionAnalytics.h"

#include <nlohmann/json.hpp>

#include "game/Debug.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

std::shared_ptr<Engine::IAttributionSdk> RegisteredSdk() {
    try {
        return Services::GetService<Engine::IAttributionSdk>();
    } catch (const ServiceNotFound&) {
        return nullptr;
    }
}

}  // namespace

AttributionAnalytics::AttributionAnalytics() : AttributionAnalytics(RegisteredSdk()) {}

AttributionAnalytics::AttributionAnalytics(std::shared_ptr<Engine::IAttributionSdk> sdk)
    : sdk_(std::move(sdk)) {}

void AttributionAnalytics::SendEvent(const std::string& eventName,
                                     const std::optional<Engine::EventParameters>& eventData) {
    if (sdk_) sdk_->SendEvent(eventName, eventData);
    nlohmann::ordered_json json = nullptr;
    if (eventData) {
        json = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *eventData) json[key] = value;
    }
    Debug::Log("[Analytics] SendEvent: " + eventName + " : " + json.dump());
}

Task<void> AttributionAnalytics::InitAsync() {
    ++inits_;
    Debug::Log("[Analytics] InitAsync");
    if (sdk_) {
        sdk_->Init({}, {}, nullptr);
        sdk_->Start();
    }
    return Task<void>::CompletedTask();
}

}  // namespace Vexo
