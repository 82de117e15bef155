/*
 * Answers the platform word from constants: IsEditor is false, so ApplyOverride is false, Running
 * is chosen, and LinuxPlayer, not being IPhonePlayer, gives "android".
 */
#include "game/Backend/PlatformUtil.h"

namespace Vexo {

namespace {
constexpr RuntimePlatform Running = RuntimePlatform::LinuxPlayer;
constexpr bool IsEditor = false;
}  // namespace

std::string_view PlatformUtil::GetPlatform() {
    const RuntimePlatform platform = ApplyOverride() ? overridePlatform : Running;
    return platform == RuntimePlatform::IPhonePlayer ? "ios" : "android";
}

void PlatformUtil::SetPlatform(RuntimePlatform platform) {
    overridePlatform = platform;
    changed = true;
}

bool PlatformUtil::ApplyOverride() {
    return IsEditor && changed;
}

}  // namespace Vexo
