#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "game/Analysis/LoadingLogService.h"
#include "game/Backend/Backend.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

TEST(LoadingLog, StallTimerSendsThenANewPartContinues) {
    Testing::VirtualTime time;
    Engine::LogCapture log;
    Backend::ResetCalls();
    LoadingLogService service;
    EXPECT_TRUE(log.Contains("[log]: append device infos"));
    EXPECT_GE(service.LogId(), 0);
    EXPECT_LT(service.LogId(), 1000000000);
    EXPECT_EQ(service.LogPart(), 0);
    EXPECT_EQ(service.Text().rfind("AppVersion: ", 0), 0u) << service.Text();
    EXPECT_NE(service.Text().find("\nDevice: "), std::string::npos);
    EXPECT_NE(service.Text().find("\nOS: "), std::string::npos);

    service.AppendLine("first").SetTimeout(8.0f);
    time.Advance(7.9);
    EXPECT_EQ(service.Sends(), 0) << "not yet stalled";
    service.SetTimeout(8.0f);  // a new whole percent re-arms it
    time.Advance(7.9);
    EXPECT_EQ(service.Sends(), 0);
    time.Advance(0.2);
    ASSERT_EQ(service.Sends(), 1);
    EXPECT_NE(service.Text().find("first\n*** [TIMEOUT TRIGGERED] ***\n"), std::string::npos)
        << service.Text();
    ASSERT_EQ(service.FailedParts().size(), 1u) << "the unreachable backend keeps the part for a retry";
    time.Advance(30);
    EXPECT_EQ(service.Sends(), 1) << "the timer fired once";

    service.AppendLine("after");
    EXPECT_EQ(service.LogPart(), 1);
    EXPECT_EQ(service.Text(), "*** [CONTINUE] ***\nafter\n");

    time.Advance(61);
    EXPECT_EQ(service.Sends(), 2) << "the failed part is tried again after 90 seconds";
    EXPECT_EQ(service.FailedParts().size(), 1u);
    EXPECT_EQ(service.FailedParts()[0].logPart, 0);

    service.SetTimeout(1.0f);
    service.Dispose();
    EXPECT_EQ(service.LogId(), -1);
    EXPECT_EQ(service.LogPart(), -1);
    EXPECT_TRUE(service.Text().empty());
    time.Advance(2);
    EXPECT_EQ(service.Sends(), 2) << "a disposed log's stall timer is stopped";
}

}  // namespace
}  // namespace Vexo
