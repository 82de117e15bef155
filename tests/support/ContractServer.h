#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "devserver/lib/DevServer.h"
#include "engine/async/Task.h"
#include "support/VirtualTime.h"

namespace Vexo::Testing {

// Runs frames (each polling the HTTP client) until `done` holds, for at most `realSeconds` of
// real time; answers whether it holds. Transfers move in real time, so a frame also lets a
// little real time pass.
bool RunFramesUntil(VirtualTime& time, const std::function<bool()>& done, double realSeconds = 5.0);

template <class T>
bool RunUntilDone(VirtualTime& time, const Task<T>& task, double realSeconds = 5.0) {
    return RunFramesUntil(
        time, [&task] { return task.IsCompleted(); }, realSeconds);
}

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
