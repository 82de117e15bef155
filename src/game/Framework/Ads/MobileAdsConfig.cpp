/*
 * Finds the ad unit id for the running build in two steps: the build type selects an entry, then
 * platform and device type select one of that entry's strings. The lookups keep no result, so each
 * call scans the entries again.
 */
#include "game/Framework/Ads/MobileAdsConfig.h"

#include "game/Configs/BuildTypeUtil.h"

namespace Vexo {

const std::string& MobileAdsConfig::Entry::GetInterstitial(DeviceType deviceType, Platform platform) const {
    const bool tablet = deviceType == DeviceType::Tablet;
    if (platform == Platform::Ios) return tablet ? iosTabletInterstitialId : iosPhoneInterstitialId;
    return tablet ? androidTabletInterstitialId : androidPhoneInterstitialId;
}

const std::string& MobileAdsConfig::Entry::GetRewarded(DeviceType deviceType, Platform platform) const {
    const bool tablet = deviceType == DeviceType::Tablet;
    if (platform == Platform::Ios) return tablet ? iosTabletRewardedId : iosPhoneRewardedId;
    return tablet ? androidTabletRewardedId : androidPhoneRewardedId;
}

std::vector<std::string> MobileAdsConfig::TestDeviceIds() const {
    std::vector<std::string> ids;
    ids.reserve(testDevices.size());
    for (const auto& device : testDevices) ids.push_back(device.id);
    return ids;
}

const MobileAdsConfig::Entry* MobileAdsConfig::EntryFor(BuildType buildType) const {
    // The mask leaves the wanted flags that the entry lacks. An entry with flags 0b011 serves a
    // wanted 0b001 or 0b011, but not 0b100, because 0b100 & ~0b011 leaves 0b100. A wanted value of
    // 0 matches the first entry.
    const int wanted = static_cast<int>(buildType);
    for (const auto& entry : entries)
        if ((wanted & ~static_cast<int>(entry.buildType)) == 0) return &entry;
    return nullptr;
}

MobileAdsConfig::Platform MobileAdsConfig::RunningPlatform() {
#if defined(VEXO_PLATFORM_IOS)
    return Platform::Ios;
#else
    return Platform::Android;
#endif
}

std::optional<std::string> MobileAdsConfig::InterstitialId() const {
    const Entry* entry = EntryFor(BuildTypeUtil::GetBuildType());
    if (entry == nullptr) return std::nullopt;
    // An id left empty in the entry comes back as an empty string, not as nullopt.
    return entry->GetInterstitial(DeviceInfo::GetDeviceType(), RunningPlatform());
}

std::optional<std::string> MobileAdsConfig::RewardedId() const {
    const Entry* entry = EntryFor(BuildTypeUtil::GetBuildType());
    if (entry == nullptr) return std::nullopt;
    return entry->GetRewarded(DeviceInfo::GetDeviceType(), RunningPlatform());
}

}  // namespace Vexo
