// The contract server as a program, for playing the game online on this machine:
//
//   devserver --port 8080 --state FILE [--defaults FILE]
//
// It answers on 127.0.0.1 only, keeps its players in the SQLite FILE and seeds its settings
// from tools/devserver/defaults.json. "--port 0" takes any free port. The first line it prints
// names the address; it serves until it is interrupted.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "lib/DevServer.h"

namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) {
    stopRequested = true;
}

}  // namespace

int main(int argc, char** argv) {
    Vexo::DevServer::Server::Options options;
    options.port = 8080;
    options.logRequests = true;
    bool hasState = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            try {
                options.port = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                options.port = -1;
            }
            if (options.port < 0 || options.port > 65535) {
                std::fprintf(stderr, "devserver: --port takes a port number\n");
                return 64;
            }
        } else if (arg == "--state" && hasValue) {
            options.statePath = argv[++i];
            hasState = true;
        } else if (arg == "--defaults" && hasValue) {
            options.defaultsPath = argv[++i];
        } else {
            std::fprintf(stderr, "usage: devserver --port PORT --state FILE [--defaults FILE]\n");
            return 64;
        }
    }
    if (!hasState) {
        std::fprintf(stderr, "usage: devserver --port PORT --state FILE [--defaults FILE]\n");
        return 64;
    }
    try {
        Vexo::DevServer::Server server(options);
        if (!server.Start()) {
            std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", options.port);
            return 1;
        }
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        std::printf("devserver: listening on %s\n", server.BaseUrl().c_str());
        std::fflush(stdout);
        while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "devserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
