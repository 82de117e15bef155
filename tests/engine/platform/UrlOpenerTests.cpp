/*
 * Checks which links may be handed to the system, first through the rule itself and then through
 * the opener that applies it.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/XdgUrlOpener.h"

namespace Vexo::Engine {
namespace {

TEST(UrlOpener, OpensOnlyWebMailAndStoreLinks) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is compared without regard to case and needs something after it. A leading dash,
    // a space or a line break rules a link out even around an allowed address, since a command
    // could read such text as an option or as a second argument.
    const Case cases[] = {
        {"https://vexo.example/aide", true},
        {"HTTPS://vexo.example/", true},
        {"mailto:support@vexo.example?subject=Avis&body=Bonjour%20!", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"market://details?id=com.vexo.game", true},
        {"http://vexo.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"vexo://open", false},
        {"-https://vexo.example/", false},
        {"https://vexo.example/ --help", false},
        {"https://vexo.example/\nfile:///x", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IUrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(UrlOpener, RefusesAForbiddenLinkWithoutStartingAnything) {
    LogCapture log;
    XdgUrlOpener opener;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("custom-scheme://x"));
    // One line for each refusal, so both calls were stopped by the rule and not by a failed start.
    EXPECT_EQ(log.Count("[XdgUrlOpener] Refused"), 2u);
    // The refused link itself is not echoed: it may carry what the player typed.
    EXPECT_FALSE(log.Contains("/etc/passwd"));
}

}  // namespace
}  // namespace Vexo::Engine
