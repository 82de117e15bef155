#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Vexo::Engine {

// How a desktop stand-in answers an operation: as a success, a cancel by the player, an
// error, or not at all.
enum class StandInOutcome { Success, Cancel, Error, None };

// What the desktop stand-ins of the platform's SDKs answer, read from
// configs/PlatformStandIns.json of the assets (one section per SDK). Tests build one by hand.
struct PlatformStandInsConfig {
    struct Friend {
        std::string id;
        std::string name;
    };
    struct Social {
        double delaySeconds = 0.5;
        StandInOutcome initOutcome = StandInOutcome::Success;
        StandInOutcome loginOutcome = StandInOutcome::Success;
        std::string userId = "100000000000001";
        std::string name = "Camille";
        // A PNG of the game's own, relative to the assets folder.
        std::string portrait = "builtin/portrait.png";
        // What the contract server accepts as proof of this identity.
        std::string accessToken = "desktop-social-token-0001";
        std::vector<Friend> friends;
        // Invites answer "did_complete" true with a request id.
        StandInOutcome inviteOutcome = StandInOutcome::Success;
    };
    struct PlatformSignIn {
        bool supported = true;
        double delaySeconds = 0.5;
        StandInOutcome loginOutcome = StandInOutcome::Success;
        StandInOutcome quickLoginOutcome = StandInOutcome::Error;
        std::string credentialState = "Authorized";
        std::string userId = "000001.desktop.0001";
        // The contract server takes this code in place of the platform's exchange.
        std::string authorizationCode = "desktop-signin-code-0001";
        std::string identityToken = "desktop-identity-token-0001";
    };
    struct Push {
        double delaySeconds = 0.5;
        bool permission = true;
    };
    struct Tracking {
        bool hasPrompt = false;
        double delaySeconds = 0.5;
        bool answer = true;
    };

    // How a shown full-screen ad ends: closed by the player, failed to show, or never heard of.
    enum class AdShowOutcome { Closed, Failed, None };
    // What the ad network answers for one ad unit.
    struct AdUnit {
        // A load fills with an ad, or fails with the error below.
        bool fill = true;
        int errorCode = 3;
        std::string errorDomain = "desktop.ads";
        std::string errorMessage = "No ad to show.";
        // Seconds of real time from the request to its answer.
        double delaySeconds = 1.0;
        AdShowOutcome show = AdShowOutcome::Closed;
        // What each impression earns, in micros of the currency.
        std::int64_t paidMicros = 1500;
    };
    struct Ads {
        double initDelaySeconds = 0.5;
        // The answers and events arrive on a worker thread (unless the game asked for them on
        // the main thread), as a phone's SDK may raise them.
        bool callbacksOnWorker = false;
        // How long the card counts down before it can be closed (and a reward is earned).
        double countdownSeconds = 5.0;
        // Units without an entry of their own answer as this one.
        AdUnit defaults;
        std::vector<std::pair<std::string, AdUnit>> units;

        const AdUnit& Unit(const std::string& unitId) const {
            for (const auto& [id, unit] : units)
                if (id == unitId) return unit;
            return defaults;
        }
    };
    // What the desktop store answers a purchase: `Confirm` asks the player on the game's own
    // card (Buy completes, Cancel cancels); `Never` gives no answer at all.
    enum class StorePurchaseOutcome { Confirm, Success, Cancel, Failure, Never };
    struct StoreProduct {
        std::string id;
        std::string title;
        std::string description;
        std::string price;
    };
    struct Store {
        bool ready = true;
        double prepareDelaySeconds = 0.3;
        double purchaseDelaySeconds = 0.5;
        std::vector<StoreProduct> products;
        StorePurchaseOutcome outcome = StorePurchaseOutcome::Confirm;
    };

    Social social;
    PlatformSignIn platformSignIn;
    Push push;
    Tracking tracking;
    Ads ads;
    Store store;

    // A missing or unreadable file, or a missing member, keeps the defaults above (logged).
    static PlatformStandInsConfig Load(const std::filesystem::path& file);
    // configs/PlatformStandIns.json under the assets folder.
    static PlatformStandInsConfig LoadDefault();
};

}  // namespace Vexo::Engine
