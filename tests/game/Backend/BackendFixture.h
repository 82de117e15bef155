/*
 * Sets up what backend tests share: registered services, a temporary secure store, an in-process
 * server and a fixed device id. The constructor registers the services, after which a test starts
 * backend calls and passes their tasks to Run, which drives them to completion. Count and Logins
 * then show which requests reached the server. Some of this setup is static, so it is reset or
 * removed between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DesktopStandIns.h"
#include "engine/platform/FileSecureStore.h"
#include "engine/platform/IDeviceIdentity.h"
#include "game/Analysis/DummyLocalLogService.h"
#include "game/AppleSignIn/AppleSignInService.h"
#include "game/Backend/Backend.h"
#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "game/Models/GameState.h"
#include "support/ContractServer.h"
#include "support/StateServices.h"
#include "support/TempFolder.h"

namespace Vexo::Testing {

// A scripted answer with a status and a body.
inline DevServer::ScriptedAnswer Answer(int status, std::string body = "{}") {
    DevServer::ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// A device with a fixed id.
class FixedDeviceIdentity final : public Engine::IDeviceIdentity {
public:
    explicit FixedDeviceIdentity(std::string id) : id_(std::move(id)) {}
    std::string AndroidId() override { return id_; }
    std::string UniqueIdentifier() override { return id_; }

private:
    std::string id_;
};

// The services a backend call touches, over a fresh saved state, with the contract server
// in-process and the device "device-1".
class BackendFixture : public ::testing::Test {
protected:
    static constexpr const char* DeviceId = "device-1";

    // The members are already built when this body runs, so services and secureFolder can be used
    // here.
    BackendFixture() {
        stateProvider = services.RegisterStateProvider();
        Services::Register<IGameplayConfigProvider>(std::make_shared<GameplayConfigProvider>());
        Services::Register<ILocalLogService>(std::make_shared<DummyLocalLogService>());
        Services::Register<Engine::IPlatformSignIn>(std::make_shared<Engine::DesktopPlatformSignIn>(
            Engine::PlatformStandInsConfig::PlatformSignIn{}));
        Services::Register<Engine::ISecureStore>(
            std::make_shared<Engine::FileSecureStore>(secureFolder / "secure.json"));
        Services::Register<IAppleSignInService>(std::make_shared<AppleSignInService>());
        Engine::IDeviceIdentity::Install(std::make_shared<FixedDeviceIdentity>(DeviceId));
        // Backend keeps its call state statically, so it is reset before each test.
        Backend::ResetCalls();
    }
    // The identity is installed for the whole process; removing it keeps "device-1" from reaching
    // later tests.
    ~BackendFixture() override { Engine::IDeviceIdentity::Install(nullptr); }

    // Drives services.time until the task ends or the limit in real seconds, 5 by default, runs
    // out. A timeout is recorded as a failure before Result is read.
    template <class T>
    T Run(const Task<T>& task, double realSeconds = 5.0) {
        EXPECT_TRUE(RunUntilDone(services.time, task, realSeconds)) << "the call did not end in time";
        return task.Result();
    }
    void Run(const Task<void>& task, double realSeconds = 5.0) {
        EXPECT_TRUE(RunUntilDone(services.time, task, realSeconds)) << "the call did not end in time";
        task.Result();
    }

    std::shared_ptr<GameState> State() {
        auto load = stateProvider->LoadStateAsync();
        return Run(load);
    }

    // Logs the device in for real, so that the server has a session and a player.
    void LogIn() { ASSERT_TRUE(Run(Backend::LoginWithDeviceIdAsync())); }

    std::size_t Count(std::string_view method, std::string_view path) {
        return server->CountOf(method, path);
    }
    // Counts device logins only; a test can compare the number before and after a call.
    std::size_t Logins() { return Count("POST", "/api/profile/auth-device"); }

    // Declared first, so it is built before the folder and the server and destroyed after them.
    StateServices services;
    TempFolder secureFolder;
    ContractServer server;
    std::shared_ptr<GameStateProvider> stateProvider;
};

}  // namespace Vexo::Testing
