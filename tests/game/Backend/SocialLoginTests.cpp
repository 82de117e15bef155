#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "engine/log/Log.h"
#include "engine/platform/DesktopStandIns.h"
#include "game/Backend/LoginWithApple.h"
#include "game/Backend/LoginWithFacebook.h"

namespace Vexo {
namespace {

using Engine::PlatformStandInsConfig;

class SocialLoginTest : public Testing::BackendFixture {
protected:
    SocialLoginTest() {
        Services::Register<Engine::ISocialNetworkSdk>(social);
        Services::Register<Engine::IPlatformSignIn>(platform);
        apple = std::make_shared<AppleSignInService>();
        Services::Register<IAppleSignInService>(apple);
    }

    void SignInWithApple() {
        Run(apple->InitAsync(), 30.0);
        Run(apple->LoginAsync(), 30.0);
        ASSERT_TRUE(apple->IsLoggedIn());
    }
    std::string LastBody(std::string_view path) {
        std::string body;
        for (const auto& r : server->Requests())
            if (r.path == path) body = r.body;
        return body;
    }

    std::shared_ptr<Engine::DesktopSocialNetworkSdk> social =
        std::make_shared<Engine::DesktopSocialNetworkSdk>(PlatformStandInsConfig::Social{});
    std::shared_ptr<Engine::DesktopPlatformSignIn> platform =
        std::make_shared<Engine::DesktopPlatformSignIn>(PlatformStandInsConfig::PlatformSignIn{});
    std::shared_ptr<AppleSignInService> apple;
};

TEST_F(SocialLoginTest, EmptyTokens) {
    Engine::LogCapture log;
    EXPECT_TRUE(Run(Backend::LoginWithFacebookIdAsync())) << "nothing to attach is no failure";
    EXPECT_FALSE(Run(Backend::LoginWithAppleIdAsync()));
    EXPECT_TRUE(log.Contains("[LoginWithApple] Apple token is empty!"));
    EXPECT_EQ(server->Requests().size(), 0u);
}

TEST_F(SocialLoginTest, FacebookBindsTheSocialIdToTheDevicesPlayer) {
    LogIn();
    const std::string player = State()->UserData.VexoId;
    social->SetLoggedIn(true);
    Engine::LogCapture log;
    EXPECT_TRUE(Run(Backend::LoginWithFacebookIdAsync()));
    EXPECT_EQ(State()->UserData.VexoId, player);
    EXPECT_FALSE(log.Contains(social->AccessToken()));

    social->Config().accessToken = "a-token-nobody-issued";
    EXPECT_FALSE(Run(Backend::LoginWithFacebookIdAsync())) << "the server takes only tokens it knows";
}

// The sign-in's first sync on the contract server, to an account that has no progress yet:
// the account takes the device's stock, and the device keeps it.
TEST_F(SocialLoginTest, SigningInToANewAccountKeepsTheDevicesStock) {
    LogIn();
    ASSERT_TRUE(Run(Backend::SyncProgressAsync(true, true, false, {}, {}))) << "the start-up's first sync";
    const int questions = State()->Questions();
    ASSERT_GT(questions, 0) << "a new player is seeded";
    social->SetLoggedIn(true);
    ASSERT_TRUE(Run(Backend::LoginWithFacebookIdAsync()));
    EXPECT_TRUE(Run(Backend::SyncProgressAsync(true, false, false, {}, {})));
    EXPECT_EQ(State()->Questions(), questions);
    EXPECT_EQ(server->ProgressOf(DeviceId)["bonuses"]["questions"], questions);
}

TEST_F(SocialLoginTest, AFacebookLogInAnswered401TwiceMakesThreeRequestsAndFails) {
    social->SetLoggedIn(true);
    server->Script("/api/profile/auth-fb", {401, R"({"error":"unauthorized"})"});
    server->Script("/api/profile/auth-fb", {401, R"({"error":"unauthorized"})"});
    EXPECT_FALSE(Run(Backend::LoginWithFacebookIdAsync()));
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/api/profile/auth-fb");
    EXPECT_EQ(requests[1].path, "/api/profile/auth-device");
    EXPECT_EQ(requests[2].path, "/api/profile/auth-fb");
}

TEST_F(SocialLoginTest, AnAppleLogInAnswered401TwiceMakesThreeRequestsAndFails) {
    SignInWithApple();
    server->Script("/api/profile/auth-apple", {401, R"({"error":"unauthorized"})"});
    server->Script("/api/profile/auth-apple", {401, R"({"error":"unauthorized"})"});
    EXPECT_FALSE(Run(Backend::LoginWithAppleIdAsync()));
    EXPECT_EQ(server->Requests().size(), 3u);
    EXPECT_EQ(Count("POST", "/api/profile/auth-device"), 1u);
}

TEST_F(SocialLoginTest, TheCodeOfAFreshSignInGoesOnceAndTheBackendRevokes) {
    LogIn();
    SignInWithApple();
    Engine::LogCapture log;
    EXPECT_TRUE(Run(Backend::LoginWithAppleIdAsync()));
    EXPECT_NE(LastBody("/api/profile/auth-apple").find(platform->Config().authorizationCode),
              std::string::npos);
    EXPECT_TRUE(apple->CanRefreshTokenBeRevoked());

    EXPECT_TRUE(Run(Backend::LoginWithAppleIdAsync())) << "the id is now bound to this device's player";
    EXPECT_EQ(LastBody("/api/profile/auth-apple").find("code"), std::string::npos);

    EXPECT_TRUE(Run(apple->RevokeRefreshTokenAsync()));
    EXPECT_FALSE(Run(apple->RevokeRefreshTokenAsync())) << "nothing left to revoke";
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "[Request] Failed url=api/profile/apple-revoke code=400"));
    for (const auto& record : log.Records()) {
        EXPECT_EQ(record.text.find(platform->Config().authorizationCode), std::string::npos) << record.text;
        EXPECT_EQ(record.text.find(platform->Config().userId), std::string::npos) << record.text;
    }
}

TEST_F(SocialLoginTest, ABareAppleIdIsNoProof) {
    LogIn();
    SignInWithApple();
    apple->TakeAuthorizationCode();
    EXPECT_FALSE(Run(Backend::LoginWithAppleIdAsync())) << "never bound, and no code";
    EXPECT_EQ(server->Requests().back().path, "/api/profile/auth-apple");
}

TEST_F(SocialLoginTest, ACodeTheServerNeverIssuedIsRefused) {
    LogIn();
    platform->Config().authorizationCode = "a-code-nobody-issued";
    SignInWithApple();
    EXPECT_FALSE(Run(Backend::LoginWithAppleIdAsync()));
    EXPECT_FALSE(apple->CanRefreshTokenBeRevoked());
}

}  // namespace
}  // namespace Vexo
