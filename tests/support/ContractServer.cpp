#include "support/ContractServer.h"

#include <stdexcept>

#include "engine/net/HttpClient.h"
#include "game/Backend/BackendConfig.h"

namespace Vexo::Testing {

bool RunFramesUntil(VirtualTime& time, const std::function<bool()>& done, double realSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        time.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

ContractServer::ContractServer() : server_(DevServer::Server::Options{}) {
    if (!server_.Start()) throw std::runtime_error("the contract server cannot listen");
    Engine::HttpClient::Main().CancelAll();
    Engine::HttpClient::Main().ClearCookies();
    BackendConfig config;
    config.Url = server_.BaseUrl();
    config.ConnectTimeoutSeconds = RequestTimeoutSeconds;
    config.RequestTimeoutSeconds = RequestTimeoutSeconds;
    config.DownloadLowSpeedSeconds = 1;
    BackendConfig::Use(config);
}

ContractServer::~ContractServer() {
    // Closed from this side first, so that the server does not wait on idle connections.
    Engine::HttpClient::Main().CloseConnections();
    Engine::HttpClient::Main().ClearCookies();
    server_.ReleaseHangs();
    server_.Stop();
    BackendConfig::Reset();
}

}  // namespace Vexo::Testing
