/*
 * Looks the SDK service up again on each call and turns a missing registration into null, which
 * the readers answer as signed out or an empty token.
 */
#include "game/Facebook/FacebookSdk.h"

#include "engine/platform/ISocialNetworkSdk.h"
#include "game/Framework/Services.h"

namespace Vexo {

std::shared_ptr<Engine::ISocialNetworkSdk> FacebookSdk::Sdk() {
    try {
        return Services::GetService<Engine::ISocialNetworkSdk>();
    } catch (const ServiceNotFound&) {
        return nullptr;
    }
}

bool FacebookSdk::IsLoggedIn() {
    const auto sdk = Sdk();
    return sdk && sdk->IsLoggedIn();
}

std::string FacebookSdk::AccessToken() {
    const auto sdk = Sdk();
    return sdk ? sdk->AccessToken() : std::string();
}

}  // namespace Vexo
