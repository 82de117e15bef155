/*
 * Holds ad settings as plain data and turns them into the one ad unit id that fits the running
 * game. Each struct with data lists its members in a Fields() tuple of text keys and member
 * pointers, so generic code can walk them without knowing the type. InterstitialId and RewardedId
 * share one path: EntryFor finds the entry for the build, and the entry then chooses by device and
 * platform. The lookups are const and leave the lists as they were.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Backend/DeviceInfo.h"
#include "game/Configs/BuildType.h"

namespace Vexo {

// The ad units of the ads service, per kind of build, and the devices that get test ads.
struct MobileAdsConfig {
    enum class Platform { Android, Ios };

    struct Entry {
        // Used as a set of flags by EntryFor, so one entry can serve several build types.
        BuildType buildType = BuildType::Production;
        std::string androidPhoneAppOpenId;
        std::string androidTabletAppOpenId;
        std::string iosPhoneAppOpenId;
        std::string iosTabletAppOpenId;
        std::string androidPhoneInterstitialId;
        std::string androidTabletInterstitialId;
        std::string iosPhoneInterstitialId;
        std::string iosTabletInterstitialId;
        std::string androidPhoneRewardedId;
        std::string androidTabletRewardedId;
        std::string iosPhoneRewardedId;
        std::string iosTabletRewardedId;

        // iOS takes the iOS ids; every other platform the Android ones.
        const std::string& GetInterstitial(DeviceType deviceType, Platform platform) const;
        // The reference points into this entry and lives no longer than it does.
        const std::string& GetRewarded(DeviceType deviceType, Platform platform) const;

        // A new member also needs a line here, or code that goes by Fields() will not see it.
        static constexpr auto Fields() {
            return std::make_tuple(
                Engine::Field("buildType", &Entry::buildType),
                Engine::Field("androidPhoneAppOpenId", &Entry::androidPhoneAppOpenId),
                Engine::Field("androidTabletAppOpenId", &Entry::androidTabletAppOpenId),
                Engine::Field("iosPhoneAppOpenId", &Entry::iosPhoneAppOpenId),
                Engine::Field("iosTabletAppOpenId", &Entry::iosTabletAppOpenId),
                Engine::Field("androidPhoneInterstitialId", &Entry::androidPhoneInterstitialId),
                Engine::Field("androidTabletInterstitialId", &Entry::androidTabletInterstitialId),
                Engine::Field("iosPhoneInterstitialId", &Entry::iosPhoneInterstitialId),
                Engine::Field("iosTabletInterstitialId", &Entry::iosTabletInterstitialId),
                Engine::Field("androidPhoneRewardedId", &Entry::androidPhoneRewardedId),
                Engine::Field("androidTabletRewardedId", &Entry::androidTabletRewardedId),
                Engine::Field("iosPhoneRewardedId", &Entry::iosPhoneRewardedId),
                Engine::Field("iosTabletRewardedId", &Entry::iosTabletRewardedId));
        }
    };

    struct TestDevice {
        std::string id;
        std::string description;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("id", &TestDevice::id),
                                   Engine::Field("description", &TestDevice::description));
        }
    };

    // Order matters: the first match wins, so a narrow entry is not reached when an earlier one
    // already covers its flags. EntryFor returns a pointer into this vector, which adding or
    // removing entries can leave dangling.
    std::vector<Entry> entries;
    std::vector<TestDevice> testDevices;

    // Ids in list order, with duplicates and empty ids kept; the descriptions are left out.
    std::vector<std::string> TestDeviceIds() const;
    // The unit for this build, device and platform; none when no entry serves the build.
    std::optional<std::string> InterstitialId() const;
    std::optional<std::string> RewardedId() const;

    // The first entry whose flags hold every flag of `buildType`.
    const Entry* EntryFor(BuildType buildType) const;
    // Fixed when the game is compiled, not asked of the device.
    static Platform RunningPlatform();

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("entries", &MobileAdsConfig::entries),
                               Engine::Field("testDevices", &MobileAdsConfig::testDevices));
    }
};

}  // namespace Vexo
