#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "BackendFixture.h"
#include "game/Backend/GetCrosspromo.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/CrosspromoData.h"
#include "game/PathUtils.h"
#include "support/ArchiveBuilder.h"

namespace Vexo {
namespace {

using Testing::ArchiveBuilder;
using Testing::BackendFixture;

std::string Config(const std::string& offer) {
    return R"({"crosspromo":)" + offer + "}";
}

std::string Offer(const std::string& url, const std::string& icon, const std::string& image = "image.png") {
    return R"({"is_active":true,"url":")" + url + R"(","text":"Joue aussi","icon":")" + icon +
           R"(","image":")" + image + R"("})";
}

class GetCrosspromoTest : public BackendFixture {
protected:
    GetCrosspromoTest() {
        SharedData::Get<CrosspromoData>()->Crosspromo.reset();
        subscription = GetCrosspromo::OnSuccess.Subscribe([this] { ++raised; });
        LogIn();
    }
    ~GetCrosspromoTest() override { GetCrosspromo::OnSuccess.Unsubscribe(subscription); }

    void Publish(const ArchiveBuilder& builder) {
        const auto path = builder.Write(services.folder / "package.zip");
        std::ifstream file(path, std::ios::binary);
        server->PublishCrosspromo({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    }
    bool Fetch() {
        progress.clear();
        return Run(Backend::GetCrosspomoAsync([this](float value) { progress.push_back(value); }));
    }
    std::shared_ptr<Crosspromo> Held() const { return SharedData::Get<CrosspromoData>()->Crosspromo; }

    int raised = 0;
    Engine::Event<>::Subscription subscription = 0;
    std::vector<float> progress;
};

TEST_F(GetCrosspromoTest, AGoodPackageStoresItsOfferAndKeepsEarlierImages) {
    Publish(ArchiveBuilder()
                .File("config.json", Config(Offer("https://example.org/app", "icon.png")))
                .File("icon.png", "icon")
                .File("image.png", "image"));
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(raised, 1);
    ASSERT_TRUE(Held());
    EXPECT_EQ(Held()->url, "https://example.org/app");
    EXPECT_EQ(progress.back(), 1.0f);

    Publish(ArchiveBuilder()
                .File("config.json", Config(Offer("market://details?id=other", "icon2.png", "image2.png")))
                .File("icon2.png", "icon 2")
                .File("image2.png", "image 2"));
    ASSERT_TRUE(Fetch());
    const auto folder = PathUtils::ContentPath() / "crosspromo";
    for (const char* name : {"icon.png", "image.png", "icon2.png", "image2.png", "config.json"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
    }
    EXPECT_EQ(Held()->icon, "icon2.png");
}

TEST_F(GetCrosspromoTest, ANullOfferIsAValidNoOffer) {
    Publish(ArchiveBuilder().File("config.json", Config("null")));
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Held());
}

TEST_F(GetCrosspromoTest, RefusedPackagesLeaveTheHeldOfferAndRaiseNothing) {
    Publish(ArchiveBuilder().File("config.json", Config(Offer("https://example.org/app", "icon.png"))));
    ASSERT_TRUE(Fetch());
    const std::shared_ptr<Crosspromo> before = Held();
    raised = 0;

    struct Case {
        const char* what;
        std::function<ArchiveBuilder()> package;
    };
    const std::vector<Case> cases = {
        {"no config", [] { return ArchiveBuilder().File("icon.png", "icon"); }},
        {"broken config", [] { return ArchiveBuilder().File("config.json", "{\"crosspromo\":"); }},
        {"icon outside the package",
         [] {
             return ArchiveBuilder().File("config.json",
                                          Config(Offer("https://example.org", "../../prefs.db")));
         }},
        {"image in a folder",
         [] {
             return ArchiveBuilder().File("config.json",
                                          Config(Offer("https://example.org", "i.png", "a/b.png")));
         }},
        {"plain http link",
         [] {
             return ArchiveBuilder().File("config.json", Config(Offer("http://example.org", "icon.png")));
         }},
        {"script link",
         [] {
             return ArchiveBuilder().File("config.json", Config(Offer("javascript:alert(1)", "icon.png")));
         }},
        {"hostile archive",
         [] { return ArchiveBuilder().File("config.json", Config("null")).File("../escape.png", "x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Publish(c.package());
        EXPECT_FALSE(Fetch());
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(Held(), before);
        EXPECT_EQ(progress.back(), 1.0f);
    }
    EXPECT_FALSE(std::filesystem::exists(PathUtils::ContentPath() / "escape.png"));
}

TEST_F(GetCrosspromoTest, AnEmptyAnswerFailsWithoutAnEvent) {
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(server->CountOf("GET", "/api/inapp/crosspromo"), 1u);
    EXPECT_EQ(server->Requests().back().query.find("platform")->second, "android");
}

}  // namespace
}  // namespace Vexo
