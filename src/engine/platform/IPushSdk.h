#pragma once

#include <functional>
#include <string>

namespace Vexo::Engine {

enum class PushActionKind { Opened, ActionTaken };

struct PushOpenedResult {
    std::string title;
    PushActionKind action = PushActionKind::Opened;
    std::string actionId;
};

struct PushInitOptions {
    std::string appId;
    std::function<void(PushOpenedResult)> onOpened;
    bool autoPrompt = false;
    bool inAppLaunchUrl = false;
};

enum class PushInFocusDisplay { None, InAppAlert, Notification };

// The push-notification SDK. It keeps its own registration state.
class IPushSdk {
public:
    virtual ~IPushSdk() = default;

    virtual void Init(PushInitOptions options) = 0;
    virtual void SetInFocusDisplay(PushInFocusDisplay mode) = 0;
    // The answer handler runs on the main loop once the player has answered.
    virtual void PromptForPermission(std::function<void(bool)> answer) = 0;
};

}  // namespace Vexo::Engine
