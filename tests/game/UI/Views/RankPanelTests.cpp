/*
 * Checks the friends' ranking inside the level-end popup, from the request to the labels, medals
 * and pictures on screen. The server's answers are scripted by path before UpdateView starts a
 * load, and the panel then goes from Loading to Success or Fail. Friends' names and pictures come
 * from a scripted Facebook service that also records the order in which they were asked. Requests
 * to the server are waited for with Until, which runs frames until a condition holds, because an
 * answer does not arrive at a fixed frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "game/Backend/BackendFixture.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Startup.h"
#include "game/UI/Views/LevelEndView.h"
#include "game/UI/Views/RankPanel.h"
#include "support/RealTimeFrames.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/ScriptedFacebookService.h"

namespace Vexo {
namespace {

using DevServer::ScriptedAnswer;
using State = RankPanel::State;

ScriptedAnswer Answer(int status, std::string body = "{}") {
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// Leaves the request unanswered until ReleaseHangs is called, which holds the panel in Loading for
// as long as a test needs.
ScriptedAnswer Hang() {
    ScriptedAnswer answer;
    answer.hang = true;
    return answer;
}

// A rating answer from (key, fid, score) triples, in that order.
std::string Rating(const std::vector<std::array<const char*, 3>>& entries) {
    // Scores are written as JSON strings, so a test can also send "abc" or "-4". One triple {"1",
    // "f1", "950"} gives {"rating":{"1":{"fid":"f1","score":"950"}},"my_position":2}. Nothing is
    // escaped, so the parts must not contain quotes or backslashes.
    std::string body = R"({"rating":{)";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) body += ",";
        body += std::string("\"") + entries[i][0] + R"(":{"fid":")" + entries[i][1] + R"(","score":")" +
                entries[i][2] + "\"}";
    }
    return body + R"(},"my_position":2})";
}

// The level-end popup of a player signed in with Facebook, on the game's own template, with
// the contract server behind the ranking and the friends' names and pictures scripted.
class RankPanelTest : public Testing::BackendFixture {
protected:
    // The order matters: template types, texts and services are registered and the device login is
    // finished before the view is spawned, so the popup finds them all in place.
    RankPanelTest() {
        Startup::RegisterTemplateTypes();
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
        Services::Register<ISoundSystem>(std::make_shared<Testing::RecordingSoundSystem>());
        Services::Register<IFacebookService>(facebook);
        Testing::ScriptedFacebookService::SignIn();
        auto level = std::make_shared<Level>();
        level->Id = "level_6";
        // The current level supplies the "level" value of the rating request, which the first test
        // reads back as "level_6".
        SharedData::Get<LevelSharedData>()->CurrentLevel = level;
        for (const char* fid : {"f1", "f2", "f3", "f4", "f5", "f6"}) {
            facebook->pictures[fid] = Testing::ScriptedFacebookService::Picture(fid);
            facebook->names[fid] = std::string("Ami ") + fid;
        }
        auto login = Backend::LoginWithDeviceIdAsync();
        // Uses EXPECT because googletest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(Testing::RunUntilDone(harness.Time(), login, 5.0) && login.Result());
        view = harness.Spawn<LevelEndView>();
        // Stays null when the view could not be spawned, which is why the tests begin by asserting
        // both pointers.
        panel = view ? view->facebookConnected->GetComponentInChildren<RankPanel>(true) : nullptr;
    }

    bool Until(const std::function<bool()>& done) {
        return Testing::RunFramesUntil(harness.Time(), done, 5.0);
    }
    // Opens the popup's ranking and waits for the load to end.
    void Open(CancellationToken token = {}) {
        view->UpdateView(token);
        // Loading must be set before UpdateView returns. If it were set later, the wait below
        // could end at once on the Success or Fail of an earlier load.
        EXPECT_EQ(panel->CurrentState(), State::Loading);
        // A failed ASSERT leaves only this helper and not the calling test, so callers check the
        // state they expect after Open.
        ASSERT_TRUE(Until([this] { return panel->CurrentState() != State::Loading; }));
    }
    // Looks at the whole chain of parents, so an active object inside a hidden group counts as not
    // shown.
    bool Shown(const Engine::Ref<Engine::SceneObject>& object) const {
        return object.Get() != nullptr && object->ActiveInHierarchy();
    }
    RankAvatar& Slot(std::size_t i) { return *panel->avatars.at(i); }
    // Reads each slot's own flag, so the result tells which slots the panel switched on,
    // independently of the groups around them.
    std::vector<bool> SlotsShown() {
        std::vector<bool> shown;
        for (const auto& slot : panel->avatars) shown.push_back(slot->Owner().ActiveSelf());
        return shown;
    }
    std::vector<bool> Medals(std::size_t i) {
        std::vector<bool> shown;
        for (const auto& medal : Slot(i).medals) shown.push_back(medal->ActiveSelf());
        return shown;
    }

    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<Testing::ScriptedFacebookService> facebook =
        std::make_shared<Testing::ScriptedFacebookService>();
    Engine::Ref<LevelEndView> view;
    RankPanel* panel = nullptr;
};

TEST_F(RankPanelTest, SixEntriesFillTheFourSlotsInOrderAndABadEntryHidesOnlyItsSlot) {
    ASSERT_TRUE(view && panel);
    ASSERT_EQ(panel->avatars.size(), 4u);
    facebook->names["f4"] = "Z";  // one letter over its score is long enough
    // The second entry has a key that is not a number and the third has a score of 0, so slots 1
    // and 2 hide. The fourth entry stays in slot 3 instead of moving up, and the last two find no
    // slot.
    server->Script("/api/profile/rating", Answer(200, Rating({{"1", "f1", "950"},
                                                              {"second", "f2", "800"},
                                                              {"3", "f3", "0"},
                                                              {"4", "f4", "610"},
                                                              {"5", "f5", "500"},
                                                              {"6", "f6", "400"}})));
    Open();
    EXPECT_EQ(panel->CurrentState(), State::Success);
    EXPECT_TRUE(Shown(panel->success));
    EXPECT_FALSE(Shown(panel->loader));
    EXPECT_FALSE(Shown(panel->fail));
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, false, false, true})) << "slot i shows entry i";
    EXPECT_EQ(Slot(0).text->GetText(), "Ami f1\n950");
    EXPECT_EQ(Slot(3).text->GetText(), "Z\n610");
    EXPECT_EQ(Slot(0).avatar->GetSprite(), facebook->pictures["f1"]);
    // The medal follows the rank: the entry with key 1 lights the first of the four and the entry
    // with key 4 lights the last.
    EXPECT_EQ(Medals(0), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Medals(3), (std::vector<bool>{false, false, false, true}));
    // The exact order shows that a friend's name is asked before the picture, and one friend
    // before the next.
    EXPECT_EQ(facebook->asked, (std::vector<std::string>{"name f1", "picture f1", "name f4", "picture f4"}))
        << "hidden slots and entries past the last slot ask nothing";

    // The level-end popup syncs the player's own score first, then asks for four entries.
    const auto requests = server->Requests();
    ASSERT_GE(requests.size(), 2u);
    // The rating is expected to be the last request received, after the score sync.
    const auto& rating = requests.back();
    EXPECT_EQ(rating.path, "/api/profile/rating");
    EXPECT_EQ(rating.query.find("level")->second, "level_6");
    EXPECT_EQ(rating.query.find("length")->second, "4");
    EXPECT_EQ(Count("POST", "/api/profile/sync-progress"), 1u);
}

TEST_F(RankPanelTest, ANameOrPictureMissingOrNoScoreToShowFailsThePanel) {
    ASSERT_TRUE(view && panel);
    struct Case {
        const char* what;
        ScriptedAnswer answer;
        const char* emptyName;       // this friend's name comes back empty
        const char* missingPicture;  // this friend has no picture
    };
    const std::string two = Rating({{"1", "f1", "950"}, {"2", "f2", "800"}});
    const Case cases[] = {
        {"an empty name", Answer(200, two), "f2", nullptr},
        {"a missing picture", Answer(200, two), nullptr, "f1"},
        {"no score above 0", Answer(200, Rating({{"1", "f1", "0"}, {"2", "f2", "abc"}, {"3", "f3", "-4"}})),
         nullptr, nullptr},
        {"an empty ranking", Answer(200, R"({"rating":{},"my_position":0})"), nullptr, nullptr},
        {"a failed request", Answer(500), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* fid : {"f1", "f2"}) {
            // The friends' data is restored on each pass, since an earlier case may have emptied a
            // name or erased a picture.
            facebook->names[fid] = std::string("Ami ") + fid;
            facebook->pictures[fid] = Testing::ScriptedFacebookService::Picture(fid);
        }
        if (c.emptyName) facebook->names[c.emptyName] = "";
        if (c.missingPicture) facebook->pictures.erase(c.missingPicture);
        // A marker text tells a slot that was left alone from one that was written and then
        // emptied.
        for (std::size_t i = 0; i < 4; ++i) Slot(i).text->SetText("avant");
        server->ClearScripts();
        // The answer is queued twice so that a second rating request within the same case would
        // meet the same outcome. ClearScripts drops what the previous case did not use.
        server->Script("/api/profile/rating", c.answer);
        server->Script("/api/profile/rating", c.answer);
        Open();
        EXPECT_EQ(panel->CurrentState(), State::Fail);
        EXPECT_TRUE(Shown(panel->fail));
        EXPECT_FALSE(Shown(panel->success));
        EXPECT_FALSE(Shown(panel->loader));
        if (c.emptyName) {
            EXPECT_EQ(Slot(1).text->GetText(), "") << "the label is emptied";
            // Slots are filled one after another: f1 is already written when the empty name of f2
            // fails the panel, and its label is not rolled back.
            EXPECT_EQ(Slot(0).text->GetText(), "Ami f1\n950");
        } else if (!c.missingPicture) {
            EXPECT_EQ(Slot(0).text->GetText(), "avant") << "nothing to show changes no slot";
        }
    }
}

TEST_F(RankPanelTest, ACancelBetweenStepsFailsTheCancelOfAWaitLeavesThePanelAndHidingCancels) {
    ASSERT_TRUE(view && panel);
    // The popup closes while the rating is asked: the request ends failed, the panel fails.
    server->Script("/api/profile/rating", Hang());
    CancellationSource popup;
    view->UpdateView(popup.Token());
    // Waits until the server has received the request, so the cancel hits a request under way and
    // not a load that has yet to ask.
    ASSERT_TRUE(Until([this] { return Count("GET", "/api/profile/rating") == 1; }));
    popup.Cancel();
    ASSERT_TRUE(Until([this] { return panel->CurrentState() == State::Fail; }));
    server->ReleaseHangs();

    // Signed in again, the ranking hides with its group while it loads: the load is cancelled.
    server->Script("/api/profile/rating", Hang());
    view->UpdateView({});
    // The count covers the whole test, so the second load is recognised by 2.
    ASSERT_TRUE(Until([this] { return Count("GET", "/api/profile/rating") == 2; }));
    view->facebookConnected->SetActive(false);
    ASSERT_TRUE(Until([this] { return panel->CurrentState() == State::Fail; }));
    server->ReleaseHangs();
    // The group is made active again before the next load, as hiding it is what cancelled the last
    // one.
    view->facebookConnected->SetActive(true);

    // A friend's name still on its way when the popup closes: the load ends where it was.
    facebook->answerSeconds = 2.0;
    server->Script("/api/profile/rating", Answer(200, Rating({{"1", "f1", "950"}})));
    CancellationSource second;
    view->UpdateView(second.Token());
    // The two hanging loads never got as far as a friend, so the list is expected to be empty
    // before this load. Two entries are the name and the picture of f1.
    ASSERT_TRUE(Until([this] { return facebook->asked.size() == 2; }));
    second.Cancel();
    // Gives a late answer frames in which to change the panel. Unlike the cancelled request above,
    // a cancelled wait must not end in Fail.
    harness.Frames(90);
    EXPECT_EQ(panel->CurrentState(), State::Loading) << "left as it was";
    EXPECT_TRUE(Shown(panel->loader));
}

TEST_F(RankPanelTest, TheRankingAsAPlayerSeesIt) {
    ASSERT_TRUE(view && panel);
    const auto portrait = std::filesystem::path(VEXO_SOURCE_DIR) / "assets" / "builtin" / "portrait.png";
    for (const char* fid : {"f1", "f2", "f3", "f4"})
        facebook->pictures[fid] = Engine::Sprite::Create(Engine::Texture2D::Load(portrait.string()));
    facebook->names = {{"f1", "Léa"}, {"f2", "Maxime"}, {"f3", "Inès"}, {"f4", "Tom"}};
    // Measured before the ranking is loaded, so the comparison at the end would notice a card
    // resized by it.
    const Engine::Vector2 fullCard = view->window->SizeDelta();
    view->ShowTitle(6);
    view->SetButtons(false);
    view->ShowStars(3);
    view->ShowDescription(100, 1480, false);
    harness.Advance(1.5);  // slid in, its stars popped
    // The hanging answer keeps the loader on screen while the first picture is taken.
    server->Script("/api/profile/rating", Hang());
    view->UpdateView({});
    harness.Frames(12);
    const auto screens = std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens";
    ASSERT_TRUE(harness.SavePng(screens / "level-end-ranking-loading.png"));
    server->ReleaseHangs();
    // The first load has to finish before the next script and Open. Its outcome is not checked,
    // because only the second load is meant to show the ranking.
    ASSERT_TRUE(Until([this] { return panel->CurrentState() != State::Loading; }));
    server->Script(
        "/api/profile/rating",
        Answer(200,
               Rating({{"1", "f1", "1620"}, {"2", "f2", "1480"}, {"3", "f3", "990"}, {"4", "f4", "410"}})));
    Open();
    EXPECT_EQ(panel->CurrentState(), State::Success);
    EXPECT_EQ(view->window->SizeDelta(), fullCard) << "the ranking keeps the card's whole height";
    ASSERT_TRUE(harness.SavePng(screens / "level-end-ranking.png"));
}

}  // namespace
}  // namespace Vexo
