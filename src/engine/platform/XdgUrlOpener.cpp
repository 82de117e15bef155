/*
 * Checks a link against a short list of schemes and hands it to the desktop's xdg-open as a
 * separate process. Open calls IsAllowed first, so a refused link never reaches the spawn, and a
 * detached thread then collects the child's exit status.
 */
#include "engine/platform/XdgUrlOpener.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "engine/log/Log.h"

extern char** environ;

namespace Vexo::Engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test comes first: std::equal reads prefix.size() characters of text. The casts
    // matter because tolower is undefined for negative char values.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IUrlOpener::IsAllowed(std::string_view url) {
    if (url.empty() || url.size() > 8192) return false;
    // Control characters and spaces never belong in a link; a leading dash would read as an
    // option of the opener.
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
        return false;
    static constexpr std::string_view Allowed[] = {"https://", "mailto:", "itms-apps://", "market://"};
    for (std::string_view scheme : Allowed) {
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

bool XdgUrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Write(LogLevel::Warning, "[XdgUrlOpener] Refused a link whose scheme the game does not open.");
        return false;
    }
    std::string program = "xdg-open";
    // A string_view need not end in a null character, which argv entries must, so the link is
    // copied.
    std::string link(url);
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number instead of setting errno.
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Write(LogLevel::Warning,
                   fmt::format("[XdgUrlOpener] Cannot start xdg-open: {}", std::strerror(error)));
        return false;
    }
    // Reaped in the background, so that no zombie is left and the frame does not wait.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // True means only that the program was started; its exit status is discarded.
    return true;
}

}  // namespace Vexo::Engine
