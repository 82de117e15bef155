#pragma once

#include <functional>

namespace Vexo::Engine {

// The system's tracking-authorisation prompt, where the platform has one.
class ITrackingConsent {
public:
    virtual ~ITrackingConsent() = default;

    virtual bool HasPrompt() const = 0;
    // Shows the system prompt; the answer runs on the main loop (true: tracking allowed).
    virtual void RequestAuthorization(std::function<void(bool)> answer) = 0;
};

}  // namespace Vexo::Engine
