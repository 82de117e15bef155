#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vexo::Engine {

// Text parameters of an event, in the order they were added.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Receives what the attribution service tells the app about its install.
class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

// The install-attribution SDK. Its transport, batching and retries are its own.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    // The receiver must outlive the SDK's use of it.
    virtual void Init(const std::string& devKey, const std::string& appId,
                      IAttributionReceiver* receiver) = 0;
    virtual void Start() = 0;
    // An event without parameters has none at all, not an empty list.
    virtual void SendEvent(const std::string& name, const std::optional<EventParameters>& parameters) = 0;
    virtual void Log(const std::string& tag, const std::string& text) = 0;
};

}  // namespace Vexo::Engine
