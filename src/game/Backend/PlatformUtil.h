#pragma once

#include <string_view>

namespace Vexo {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, LinuxEditor };

// The platform word the backend's platform-specific endpoints take.
class PlatformUtil {
public:
    // "ios" on the iPhone platform, "android" on every other (this desktop build included).
    static std::string_view GetPlatform();
    // Stores an override; it applies only inside the development editor, which this build
    // never is, so the running platform always decides.
    static void SetPlatform(RuntimePlatform platform);
    static bool ApplyOverride();

private:
    static inline RuntimePlatform overridePlatform = RuntimePlatform::LinuxPlayer;
    static inline bool changed = false;
};

}  // namespace Vexo
