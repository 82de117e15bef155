/*
 * Carries events from the game to the attribution SDK through a one-way state: Waiting queues
 * them, Started passes them straight on, Off discards them. InitAsync makes the single move out of
 * Waiting, after both the configuration and the consent answer have arrived.
 */
#include "game/Framework/Analytics/AttributionAnalytics.h"

#include <nlohmann/json.hpp>

#include "game/Debug.h"
#include "game/Framework/Analytics/AppTrackingController.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

// Turns a missing registration into null, so the game runs without an SDK and InitAsync ends in
// Off.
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
    // Once Off, an event is not even logged.
    if (state_ == State::Off) return;
    if (state_ == State::Waiting) {
        pending_.push_back(Pending{eventName, eventData});
    } else if (sdk_) {
        sdk_->SendEvent(eventName, eventData);
    }
    // Absent parameters print as null, while a present but empty list prints as {}.
    nlohmann::ordered_json json = nullptr;
    if (eventData) {
        json = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *eventData) json[key] = value;
    }
    Debug::Log("[Analytics] SendEvent: " + eventName + " : " + json.dump());
}

Task<void> AttributionAnalytics::InitAsync() {
    auto configs = Services::GetService<IConfigProvider>();
    auto load = configs->LoadConfigAsync<AttributionAnalyticsConfig>("AttributionAnalyticsConfig");
    std::shared_ptr<AttributionAnalyticsConfig> config = co_await load;
    if (config) config_ = *config;
    if (sdk_) runner_ = std::make_unique<AttributionRunner>(sdk_);
    Debug::Log("[Analytics] InitAsync");
    auto consent = AppTrackingController::AnswerAsync();
    const bool allowed = co_await consent;
    if (!allowed || !sdk_) {
        state_ = State::Off;
        pending_.clear();
        if (!allowed) Debug::Log("[Analytics] Tracking refused: the attribution SDK stays off.");
        co_return;
    }
    // The SDK gets a bare pointer, so runner_ has to stay alive as long as callbacks can come.
    sdk_->Init(config_.DevKey, config_.AppId, runner_.get());
    sdk_->Start();
    // Set before the queue is flushed: an event sent during the loop goes directly to the SDK
    // instead of into a queue nobody drains again.
    state_ = State::Started;
    for (auto& event : std::exchange(pending_, {})) sdk_->SendEvent(event.name, event.parameters);
}

}  // namespace Vexo
