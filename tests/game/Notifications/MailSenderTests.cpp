/*
 * Checks how a mail link is escaped, how its ending is adapted to the system version, and what a
 * complete review mail looks like. The last test sends through an opener that records links
 * instead of opening them, so the finished link can be read back.
 */
#include <gtest/gtest.h>

#include "engine/platform/IUrlOpener.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"
#include "game/Notifications/MailSender.h"
#include "support/RecordingUrlOpener.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Testing::RecordingUrlOpener;

TEST(MailSender, Escaping) {
    struct Case {
        const char* input;
        const char* escaped;
    };
    // The (newline) marker becomes %0D%0A in capitals, while other escapes use lower-case hex, one
    // per UTF-8 byte: à gives %c3%a0.
    const Case cases[] = {
        {"a,b", "a%2cb"},       {"ligne(newline)suite", "ligne%0D%0Asuite"},
        {"à", "%c3%a0"},        {"deux mots", "deux%20mots"},
        {"l'avis", "l%27avis"}, {"1+1=2 & ?", "1%2b1%3d2%20%26%20%3f"},
        {"(a)-_.~", "(a)-_.~"},
    };
    for (const auto& c : cases) EXPECT_EQ(MailSender::EscapeURL(c.input), c.escaped) << c.input;
}

TEST(MailSender, RepairUrl) {
    struct Case {
        const char* os;
        bool repaired;
    };
    // Within major version 14 the repair applies to 14.6 and 14.7.1 but not to 14.5.1. A minor
    // part that is absent or not a number leaves the link unchanged.
    const Case cases[] = {{"iOS 14.6", true},     {"iOS 14.7.1", true}, {"iOS 14.5.1", false},
                          {"iOS 15.0", false},    {"iOS 14", false},    {"iOS 14.x", false},
                          {"Linux 6.1.0", false}, {"", false}};
    for (const auto& c : cases) {
        const std::string link = MailSender::RepairUrl("mailto:a", c.os);
        EXPECT_EQ(link, c.repaired ? "mailto:a%0D%0A<html>%20</html>" : "mailto:a") << c.os;
    }
}

TEST(MailSender, TheReviewMailOfAPlayerWithoutIdEndsWithAHyphen) {
    Testing::StateServices services;
    services.RegisterStateProvider();
    auto opener = std::make_shared<RecordingUrlOpener>();
    // Registered before the send starts, so the link reaches this opener.
    Services::Register<Engine::IUrlOpener>(opener);
    auto send = MailSender::SendReviewAsync();
    ASSERT_TRUE(services.time.RunUntilDone(send, 100));
    send.Result();
    ASSERT_EQ(opener->opened.size(), 1u);
    const std::string& link = opener->opened[0];
    EXPECT_TRUE(link.starts_with(
        "mailto:support@vexo.example?subject=Vexo%20-%20Partagez%20nous%20votre%20avis&body="))
        << link;
    EXPECT_TRUE(link.ends_with("User%20ID%20%3a%20-")) << link;
    EXPECT_TRUE(Engine::IUrlOpener::IsAllowed(link));
}

}  // namespace
}  // namespace Vexo
