/*
 * Drives the backend calls for promotions, ads, settings, account deletion and rating against the
 * fixture's in-process server. A test queues answers with Script, runs the call, and then counts
 * the requests and log-ins the server saw; requests without a queued answer get the server's
 * normal one. ClearRequests resets those counts, so tests call it after their own LogIn to leave
 * that log-in out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackendFixture.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/GetRating.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/PromosSharedData.h"

namespace Vexo {
namespace {

using DevServer::ScriptedAnswer;
using Testing::Answer;
using Testing::BackendFixture;

class EndpointTest : public BackendFixture {
protected:
    // Filled by the callback from Sink(), which holds a pointer to the fixture. It keeps growing
    // over several calls, so a test clears it before it checks a second sequence.
    std::vector<float> progress;
    Progress Sink() {
        return [this](float value) { progress.push_back(value); };
    }
};

TEST_F(EndpointTest, PromotionsThatFailGetOneLoginAndOneMoreGet) {
    LogIn();
    server->ClearRequests();
    // Only the first GET uses up this answer. The call then logs in again, and its second GET gets
    // the normal promotions.
    server->Script("/api/inapp/promos", Answer(500));
    EXPECT_TRUE(Run(Backend::GetPromosAsync(Sink())));
    EXPECT_EQ(progress, (std::vector<float>{0.33f, 0.67f, 1.0f}));
    EXPECT_EQ(Logins(), 1u);
    EXPECT_EQ(Count("GET", "/api/inapp/promos"), 2u);
    ASSERT_TRUE(SharedData::Get<PromosSharedData>()->Config);

    progress.clear();
    server->ClearRequests();
    EXPECT_TRUE(Run(Backend::GetPromosAsync(Sink())));
    EXPECT_EQ(progress, (std::vector<float>{1.0f})) << "a first success reports only the end";
    EXPECT_EQ(Logins(), 0u);

    // Both GETs failing keep the promotions fetched before.
    const auto kept = SharedData::Get<PromosSharedData>()->Config;
    // Queued answers are used in order, one for each GET. The second has status 200 but a body
    // that cannot be parsed, which counts as a failure too.
    server->Script("/api/inapp/promos", Answer(500));
    server->Script("/api/inapp/promos", Answer(200, "not json"));
    EXPECT_FALSE(Run(Backend::GetPromosAsync()));
    // Compares with the result held from before, so a failed call must not clear or replace it.
    EXPECT_EQ(SharedData::Get<PromosSharedData>()->Config, kept);
}

TEST_F(EndpointTest, AdScenariosAndGlobalSettingsAreStored) {
    LogIn();
    EXPECT_TRUE(Run(Backend::GetAdSettingsAsync(Sink())));
    const auto settings = SharedData::Get<AdSharedData>()->AdSettings;
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->size(), 9u) << "the contract server answers all nine scenarios";
    EXPECT_TRUE(SharedData::Get<AdSharedData>()->GetAdScenarioByType(AdScenarioType::scenarioPopupMap));
    EXPECT_EQ(progress.back(), 1.0f);

    EXPECT_TRUE(Run(Backend::GetGlobalConfigAsync()));
    const auto remote = State()->RemoteGlobalConfig;
    ASSERT_TRUE(remote && remote->Questions);
    EXPECT_EQ(remote->Questions->RestoreLimit, 20);

    // An empty array is a valid answer: the call succeeds and the nine stored scenarios are
    // replaced by none.
    server->Script("/api/inapp/scenarios", Answer(200, "[]"));
    EXPECT_TRUE(Run(Backend::GetAdSettingsAsync()));
    EXPECT_TRUE(SharedData::Get<AdSharedData>()->AdSettings->empty());
}

TEST_F(EndpointTest, ADeletionIsDoneOnlyWhenTheBackendSaysTheAccountIsGone) {
    LogIn();
    EXPECT_TRUE(Run(Backend::DeleteAccountAppleAsync()));
    EXPECT_TRUE(Run(Backend::DeleteAccountFullAsync()));
    // The account is gone now: the backend's own 404.
    server->ClearRequests();
    EXPECT_TRUE(Run(Backend::DeleteAccountFullAsync()));
    EXPECT_EQ(Count("DELETE", "/api/profile/"), 1u) << "no repeat after a 404";
    EXPECT_TRUE(Run(Backend::DeleteAccountAppleAsync()));

    // A 404 that is not the backend's (a proxy, a wrong address) is no deletion.
    server->Script("/api/profile/", Answer(404, "<html>Not Found</html>"));
    EXPECT_FALSE(Run(Backend::DeleteAccountFullAsync()));
    // This body is proper JSON with an error field, but the wrong error, so status and format
    // alone do not prove the deletion.
    server->Script("/api/profile/", Answer(404, R"({"error":"other"})"));
    EXPECT_FALSE(Run(Backend::DeleteAccountFullAsync()));
}

// Delete, log-in, delete (the HTTP layer), then log-in, delete, log-in, delete (the deletion's
// own repeat, which the layer's rule covers again).
TEST_F(EndpointTest, ADeletionThatKeepsGetting401GivesUpAfterItsOwnRepeat) {
    server->ClearRequests();
    // One 401 for each DELETE: two tries by the deletion, each doubled by the HTTP layer, make 4.
    // A log-in stands between each pair of neighbours, which makes 3.
    for (int i = 0; i < 4; ++i) server->Script("/api/profile/apple", Answer(401));
    EXPECT_FALSE(Run(Backend::DeleteAccountAppleAsync()));
    EXPECT_EQ(Count("DELETE", "/api/profile/apple"), 4u);
    EXPECT_EQ(Logins(), 3u);
}

TEST_F(EndpointTest, TheRatingKeepsTheAnswersOrderAndEscapesTheLevelId) {
    LogIn();
    // The keys come as z, a, m, so a container that sorts them would put f2 first. The scores
    // cover a plain number, text that is no number (read as 0) and a leading space before a minus
    // sign.
    server->Script("/api/profile/rating", Answer(200, R"({"rating":{"z":{"fid":"f1","score":"12"},
        "a":{"fid":"f2","score":"x"},"m":{"fid":"f3","score":" -7"}},"my_position":2})"));
    const auto result = Run(Backend::GetRatingAsync(RatingInputData{{}, "level_1&length=999", 4}));
    ASSERT_TRUE(result.IsSuccess && result.ResponseData);
    const auto entries = result.ResponseData->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].fid, "f1");
    EXPECT_EQ(entries[1].fid, "f2");
    EXPECT_EQ(entries[0].GetScoreAsInt(), 12);
    EXPECT_EQ(entries[1].GetScoreAsInt(), 0);
    EXPECT_EQ(entries[2].GetScoreAsInt(), -7);
    // The server has decoded the query here. An id sent unescaped would have split at the & into a
    // shorter level and a second length parameter of 999.
    const auto request = server->Requests().back();
    ASSERT_EQ(request.query.count("level"), 1u);
    EXPECT_EQ(request.query.find("level")->second, "level_1&length=999");
    ASSERT_EQ(request.query.count("length"), 1u);
    EXPECT_EQ(request.query.find("length")->second, "4");
}

TEST_F(EndpointTest, ACancelledRatingFailsWithoutARepeat) {
    // The unanswered request keeps the call in flight, so the cancel cannot come after its end.
    ScriptedAnswer hang;
    hang.hang = true;
    server->Script("/api/profile/rating", hang);
    CancellationSource panel;
    auto rating = Backend::GetRatingAsync(RatingInputData{{}, "level_1", 4}, panel.Token());
    // Frames run until the server has the request; cancelling sooner could stop the call before
    // anything was sent.
    ASSERT_TRUE(
        Testing::RunFramesUntil(services.time, [this] { return Count("GET", "/api/profile/rating") == 1; }));
    panel.Cancel();
    EXPECT_FALSE(Run(rating).IsSuccess);
    // Released only after the result is in, which shows that the cancelled call did not wait for
    // the server.
    server->ReleaseHangs();
    EXPECT_EQ(Count("GET", "/api/profile/rating"), 1u);
    EXPECT_EQ(Logins(), 0u);
}

TEST_F(EndpointTest, EveryCallFailsAtOnceWithoutABackend) {
    BackendConfig::Reset();
    // All six calls are started before the first is waited for. This test does not log in, so the
    // request list must be empty at the end.
    const std::vector<Task<bool>> calls = {
        Backend::LoginWithDeviceIdAsync(), Backend::SyncProgressAsync(),
        Backend::GetPromosAsync(),         Backend::GetAdSettingsAsync(),
        Backend::GetGlobalConfigAsync(),   Backend::DeleteAccountFullAsync()};
    for (const auto& call : calls) EXPECT_FALSE(Run(call));
    EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
}  // namespace Vexo
