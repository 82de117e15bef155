/*
 * Fetches the device's identifiers from the platform, with a fallback for the backend's and an
 * upper-case form for ads.
 */
#include "game/Backend/DeviceIdUtil.h"

#include "engine/platform/IDeviceIdentity.h"
#include "game/Debug.h"

namespace Vexo {

std::string DeviceIdUtil::GetDeviceIdForBackend() {
    return GetRawAndroidDeviceId();
}

std::string DeviceIdUtil::GetRawAndroidDeviceId() {
    auto& identity = Engine::IDeviceIdentity::Current();
    try {
        return identity.AndroidId();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Failed to get ANDROID_ID string from native, error: ") + e.what());
        Debug::LogError("[DeviceIdUtil] The platform's unique device identifier is used instead.");
    }
    // Outside the try: an exception from here reaches the caller.
    return identity.UniqueIdentifier();
}

std::string DeviceIdUtil::GetDeviceIdForAds() {
    std::string id = Engine::IDeviceIdentity::Current().UniqueIdentifier();
    for (char& c : id) {
        // Changes ASCII letters only, whatever the locale: "3f-a9" becomes "3F-A9".
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return id;
}

}  // namespace Vexo
