#pragma once

#include <memory>
#include <string>

namespace Vexo {

namespace Engine {
class ISocialNetworkSdk;
}

// What the game reads of the Facebook SDK's sign-in state: the registered social network SDK
// is the one record of it. Without one, nobody is signed in.
class FacebookSdk {
public:
    static std::shared_ptr<Engine::ISocialNetworkSdk> Sdk();
    static bool IsLoggedIn();
    // The current access token's text; empty when there is none.
    static std::string AccessToken();
};

}  // namespace Vexo
