#pragma once

namespace Vexo {

// What the game reads of the Facebook SDK's sign-in state.
//
// Stand-in: the SDK does not exist on the desktop, so nobody is signed in unless a test says
// otherwise.
class FacebookSdk {
public:
    static bool IsLoggedIn() { return loggedIn_; }
    static void SetLoggedIn(bool value) { loggedIn_ = value; }

private:
    static inline bool loggedIn_ = false;
};

}  // namespace Vexo
