#pragma once

#include <string>

#include "devserver/lib/DevServer.h"
#include "support/RealTimeFrames.h"

namespace Vexo::Testing {

// The contract server in the test's process on an ephemeral port, with the game's backend
// settings pointing at it and short time-outs (a hanging answer times out after one second).
// The HTTP client's session cookies are forgotten on the way in and out.
class ContractServer {
public:
    static constexpr double RequestTimeoutSeconds = 1.0;

    ContractServer();
    ~ContractServer();
    ContractServer(const ContractServer&) = delete;
    ContractServer& operator=(const ContractServer&) = delete;

    DevServer::Server& Server() { return server_; }
    DevServer::Server* operator->() { return &server_; }
    std::string BaseUrl() const { return server_.BaseUrl(); }

private:
    DevServer::Server server_;
};

}  // namespace Vexo::Testing
