/*
 * Builds a PlatformStandInsConfig by laying a JSON file over the struct's own defaults. Load
 * parses the text, takes one section per SDK, and hands each member to the Read overload picked by
 * the type of the field. Each Read leaves its field alone when the key is absent or holds the
 * wrong type, so a partial file is valid and no input error reaches the caller as an exception
 * from the parser. Unknown words for an outcome or a fill are logged; other misfits are passed
 * over silently.
 */
#include "engine/platform/PlatformStandInsConfig.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/platform/Paths.h"

namespace Vexo::Engine {

namespace {

using Json = nlohmann::json;

// The contains check must come first: operator[] on a const JSON object has no defined result for
// a missing key. The enum overloads below call this one for their word, so it has to be declared
// before them.
void Read(const Json& section, const char* key, std::string& value) {
    if (section.contains(key) && section[key].is_string()) value = section[key].get<std::string>();
}
void Read(const Json& section, const char* key, double& value) {
    // Whole numbers are accepted as well, and negatives become zero: 2 reads as 2.0, -1 as 0.0.
    if (section.contains(key) && section[key].is_number()) value = std::max(0.0, section[key].get<double>());
}
void Read(const Json& section, const char* key, bool& value) {
    if (section.contains(key) && section[key].is_boolean()) value = section[key].get<bool>();
}
// The word stays empty when the key is absent or not text, which keeps the current value without a
// warning. Matching is case-sensitive, so "Success" is logged as unknown and changes nothing.
void Read(const Json& section, const char* key, StandInOutcome& value) {
    std::string word;
    Read(section, key, word);
    if (word == "success")
        value = StandInOutcome::Success;
    else if (word == "cancel")
        value = StandInOutcome::Cancel;
    else if (word == "error")
        value = StandInOutcome::Error;
    else if (word == "none")
        value = StandInOutcome::None;
    else if (!word.empty())
        Log::Write(LogLevel::Warning,
                   fmt::format("[PlatformStandInsConfig] Unknown outcome '{}' for {}.", word, key));
}

void Read(const Json& section, const char* key, int& value) {
    // A number written with a fraction, such as 3.0, is not an integer to the parser and is
    // ignored. Negative values pass unchanged here, unlike in the overloads for seconds and
    // micros.
    if (section.contains(key) && section[key].is_number_integer()) value = section[key].get<int>();
}
void Read(const Json& section, const char* key, std::int64_t& value) {
    if (section.contains(key) && section[key].is_number_integer())
        value = std::max<std::int64_t>(0, section[key].get<std::int64_t>());
}
void Read(const Json& section, const char* key, PlatformStandInsConfig::AdShowOutcome& value) {
    std::string word;
    Read(section, key, word);
    using Outcome = PlatformStandInsConfig::AdShowOutcome;
    if (word == "closed")
        value = Outcome::Closed;
    else if (word == "failed")
        value = Outcome::Failed;
    else if (word == "none")
        value = Outcome::None;
    else if (!word.empty())
        Log::Write(LogLevel::Warning,
                   fmt::format("[PlatformStandInsConfig] Unknown show outcome '{}' for {}.", word, key));
}

// Overlays an entry on whatever the unit already holds, so the caller decides the starting values.
// The error members are read even when the unit fills.
void ReadAdUnit(const Json& entry, PlatformStandInsConfig::AdUnit& unit) {
    std::string fill;
    Read(entry, "fill", fill);
    if (fill == "ad")
        unit.fill = true;
    else if (fill == "error")
        unit.fill = false;
    else if (!fill.empty())
        Log::Write(LogLevel::Warning, fmt::format("[PlatformStandInsConfig] Unknown fill '{}'.", fill));
    Read(entry, "errorCode", unit.errorCode);
    Read(entry, "errorDomain", unit.errorDomain);
    Read(entry, "errorMessage", unit.errorMessage);
    Read(entry, "delaySeconds", unit.delaySeconds);
    Read(entry, "show", unit.show);
    Read(entry, "paidMicros", unit.paidMicros);
}

void Read(const Json& section, const char* key, PlatformStandInsConfig::StorePurchaseOutcome& value) {
    using Outcome = PlatformStandInsConfig::StorePurchaseOutcome;
    std::string word;
    Read(section, key, word);
    if (word == "confirm")
        value = Outcome::Confirm;
    else if (word == "success")
        value = Outcome::Success;
    else if (word == "cancel")
        value = Outcome::Cancel;
    else if (word == "failure")
        value = Outcome::Failure;
    else if (word == "never")
        value = Outcome::Never;
    else if (!word.empty())
        Log::Write(LogLevel::Warning,
                   fmt::format("[PlatformStandInsConfig] Unknown store outcome '{}' for {}.", word, key));
}

// Returns a reference, never a copy: either into root, which must outlive it, or to the static
// empty object. A missing or mistyped section thus reads like one with no members, and callers
// need no check of their own.
const Json& Section(const Json& root, const char* name) {
    static const Json empty = Json::object();
    return root.contains(name) && root[name].is_object() ? root[name] : empty;
}

}  // namespace

PlatformStandInsConfig PlatformStandInsConfig::Load(const std::filesystem::path& file) {
    PlatformStandInsConfig config;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Write(
            LogLevel::Warning,
            fmt::format("[PlatformStandInsConfig] Cannot read '{}': the defaults answer.", file.string()));
        return config;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The section references below point into this value, so it has to live until the last Read.
    const Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Write(LogLevel::Error,
                   fmt::format("[PlatformStandInsConfig] '{}' is not a JSON object: the defaults answer.",
                               file.string()));
        return config;
    }
    const Json& social = Section(root, "social");
    Read(social, "delaySeconds", config.social.delaySeconds);
    Read(social, "init", config.social.initOutcome);
    Read(social, "login", config.social.loginOutcome);
    Read(social, "userId", config.social.userId);
    Read(social, "name", config.social.name);
    Read(social, "portrait", config.social.portrait);
    Read(social, "accessToken", config.social.accessToken);
    Read(social, "invite", config.social.inviteOutcome);
    if (social.contains("friends") && social["friends"].is_array()) {
        for (const auto& entry : social["friends"]) {
            if (!entry.is_object()) continue;
            Friend f;
            Read(entry, "id", f.id);
            Read(entry, "name", f.name);
            // The id is required: a friend without one is dropped, while a missing name is kept as
            // empty text.
            if (!f.id.empty()) config.social.friends.push_back(std::move(f));
        }
    }
    const Json& signIn = Section(root, "platformSignIn");
    Read(signIn, "supported", config.platformSignIn.supported);
    Read(signIn, "delaySeconds", config.platformSignIn.delaySeconds);
    Read(signIn, "login", config.platformSignIn.loginOutcome);
    Read(signIn, "quickLogin", config.platformSignIn.quickLoginOutcome);
    // Stored as plain text, so a word no one knows is not reported here, unlike the outcomes.
    Read(signIn, "credentialState", config.platformSignIn.credentialState);
    Read(signIn, "userId", config.platformSignIn.userId);
    Read(signIn, "authorizationCode", config.platformSignIn.authorizationCode);
    Read(signIn, "identityToken", config.platformSignIn.identityToken);
    const Json& push = Section(root, "push");
    Read(push, "delaySeconds", config.push.delaySeconds);
    Read(push, "permission", config.push.permission);
    const Json& tracking = Section(root, "tracking");
    Read(tracking, "hasPrompt", config.tracking.hasPrompt);
    Read(tracking, "delaySeconds", config.tracking.delaySeconds);
    Read(tracking, "answer", config.tracking.answer);
    const Json& ads = Section(root, "ads");
    Read(ads, "initDelaySeconds", config.ads.initDelaySeconds);
    Read(ads, "callbacksOnWorker", config.ads.callbacksOnWorker);
    Read(ads, "countdownSeconds", config.ads.countdownSeconds);
    // Must be read before the units, because each unit starts as a copy of these defaults.
    ReadAdUnit(Section(ads, "defaults"), config.ads.defaults);
    if (ads.contains("units") && ads["units"].is_object()) {
        for (const auto& [id, entry] : ads["units"].items()) {
            if (!entry.is_object()) continue;
            // With defaults of delaySeconds 2 and an entry holding just "fill": "error", the unit
            // refuses to fill after 2 seconds and keeps the default error code, domain and
            // message.
            AdUnit unit = config.ads.defaults;
            ReadAdUnit(entry, unit);
            // Ids are keys of one JSON object and so unique in the list, which lets Unit stop at
            // its first match.
            config.ads.units.emplace_back(id, std::move(unit));
        }
    }
    const Json& store = Section(root, "store");
    Read(store, "ready", config.store.ready);
    Read(store, "prepareDelaySeconds", config.store.prepareDelaySeconds);
    Read(store, "purchaseDelaySeconds", config.store.purchaseDelaySeconds);
    Read(store, "outcome", config.store.outcome);
    if (store.contains("products") && store["products"].is_array()) {
        for (const auto& entry : store["products"]) {
            if (!entry.is_object()) continue;
            StoreProduct product;
            Read(entry, "id", product.id);
            Read(entry, "title", product.title);
            Read(entry, "description", product.description);
            Read(entry, "price", product.price);
            // As with friends, only the id is required; products keep the order of the file, and
            // missing texts stay empty.
            if (!product.id.empty()) config.store.products.push_back(std::move(product));
        }
    }
    return config;
}

// The assets folder is resolved at the time of the call, so an override through SetAssetsPath has
// to be in place beforehand to count.
PlatformStandInsConfig PlatformStandInsConfig::LoadDefault() {
    return Load(Paths::AssetsPath() / "configs" / "PlatformStandIns.json");
}

}  // namespace Vexo::Engine
