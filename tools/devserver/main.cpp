// The contract server as a program, for playing the game online on this machine:
//
//   devserver --port 8080 --state FILE [--defaults FILE]
//   devserver publish-update ARCHIVE.zip --state FILE
//   devserver publish-crosspromo ARCHIVE.zip --state FILE
//
// It answers on 127.0.0.1 only, keeps its players in the SQLite FILE and seeds its settings
// from tools/devserver/defaults.json. "--port 0" takes any free port. The first line it prints
// names the address; it serves until it is interrupted. The publish commands store an archive
// in the state FILE, where a running server finds it at the next request: a content update is
// answered to every game whose last update is older, a cross-promotion package replaces the
// one answered before.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "lib/DevServer.h"

namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) {
    stopRequested = true;
}

constexpr const char* Usage =
    "usage: devserver --port PORT --state FILE [--defaults FILE]\n"
    "       devserver publish-update|publish-crosspromo ARCHIVE.zip --state FILE\n";

int Publish(std::string_view command, const char* archivePath, int argc, char** argv) {
    Vexo::DevServer::Server::Options options;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--state" && i + 1 < argc) options.statePath = argv[++i];
    }
    if (options.statePath.empty()) {
        std::fprintf(stderr, "%s", Usage);
        return 64;
    }
    std::ifstream file(archivePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (!file || bytes.str().empty()) {
        std::fprintf(stderr, "devserver: cannot read the archive %s\n", archivePath);
        return 1;
    }
    try {
        Vexo::DevServer::Server server(options);
        if (command == "publish-update") {
            server.PublishUpdate(bytes.str());
        } else {
            server.PublishCrosspromo(bytes.str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "devserver: %s\n", e.what());
        return 1;
    }
    std::printf("devserver: published %s (%zu bytes)\n", archivePath, bytes.str().size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && (std::string_view(argv[1]) == "publish-update" ||
                      std::string_view(argv[1]) == "publish-crosspromo")) {
        return Publish(argv[1], argv[2], argc - 3, argv + 3);
    }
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
            std::fprintf(stderr, "%s", Usage);
            return 64;
        }
    }
    if (!hasState) {
        std::fprintf(stderr, "%s", Usage);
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
