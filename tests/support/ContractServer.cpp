/*
 * Starts a local server and points the game's backend settings at it for as long as the object
 * lives; the destructor undoes both.
 */
#include "support/ContractServer.h"

#include <stdexcept>

#include "engine/net/HttpClient.h"
#include "game/Backend/BackendConfig.h"

namespace Vexo::Testing {

ContractServer::ContractServer() : server_(DevServer::Server::Options{}) {
    if (!server_.Start()) throw std::runtime_error("the contract server cannot listen");
    // Done before the new settings are in use, so requests begun earlier do not run on into this
    // server's lifetime.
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
