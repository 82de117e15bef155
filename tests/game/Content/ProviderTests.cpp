/*
 * Follows grids, the level catalogue and questions from files on disk into the providers that the
 * game asks for them. Write fills a temporary folder, makes it the global asset catalogue and
 * registers a config provider and a new, empty grids provider over it. A test then initialises the
 * providers it needs and checks what they serve. Grids have to be initialised before the
 * AppConfigProvider, because the catalogue's links are resolved against the registered grids. The
 * tasks here finish without any frames being run, so their state is checked right after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/AppConfig/AppConfigProvider.h"
#include "game/Configs/GridsConfig.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Grids/GridsProviderConfig.h"
#include "game/Grids/GridsProviderFiles.h"
#include "game/Questions/QuestionProvider.h"
#include "game/Questions/QuestionProviderConfig.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

// One word of two letters is enough for a usable grid. The word is in lower case on purpose, since
// a test below expects to get it back as AB.
const char* const GridAb =
    R"({"words": [{"mot": "ab", "col": 1, "line": 1, "direction": "H", "def1": "d", "def2": ""}],
                               "theme": "t", "letters": ["a", "b"]})";

// The entries are pasted in as they are, so several must already be joined by commas. An empty
// argument gives an empty list.
std::string GridsAsset(const std::string& entries) {
    return R"({"Grids": [)" + entries + "]}";
}
// Nothing is escaped: the id must be plain text and the grid a complete JSON object.
std::string Entry(const std::string& id, const std::string& grid = GridAb) {
    return R"({"Id": ")" + id + R"(", "Grid": )" + grid + "}";
}

// One world with one level, whose link names A1_01. A test that loads this catalogue therefore
// needs a grid with that key.
const char* const CatalogueXml = R"(<appConfig><worlds><world id="A1"><decos/>
  <chest posX="1" posY="2"><questions v="5"/><definition v="1"/><letter v="1"/><bomb v="1"/></chest>
  <levels><level id="level_1" reward="questions" rewardQuantity="5" type="Step1" posX="3" posY="4">
    <grid id="g" levelClassName="Step1" link="A1_01" difficulty="1"/></level></levels></world></worlds></appConfig>)";

// A real catalogue in a temporary folder, with the real config provider over it.
class ContentProviders : public ::testing::Test {
protected:
    // May be called several times in one test. Each call overwrites the files and installs a new
    // catalogue and new providers, so grids loaded for one case do not reach the next.
    void Write(const std::string& gridsAsset, const std::string& appConfigAsset, const std::string& xml,
               const std::string& questions = R"({"questionDatas": []})") {
        // The same questions text is stored twice, as the QuestionConfig asset and as the
        // questions.json text, so both question providers can be tested on equal data. The two
        // grid files carry the label Grids and exist whatever the grids asset contains.
        folder_.Write("catalog.json", R"({"assets": [
            {"key": "GridsConfig", "type": "GridsConfig", "file": "configs/GridsConfig.json"},
            {"key": "AppConfigConfig", "type": "AppConfigConfig", "file": "configs/AppConfigConfig.json"},
            {"key": "QuestionConfig", "type": "QuestionConfig", "file": "configs/QuestionConfig.json"},
            {"key": "app-config", "type": "TextAsset", "file": "text/app-config.xml"},
            {"key": "questions.json", "type": "TextAsset", "file": "text/questions.json"},
            {"key": "A1_01", "type": "TextAsset", "file": "grids/A1_01.json", "labels": ["Grids"]},
            {"key": "A1_02", "type": "TextAsset", "file": "grids/A1_02.json", "labels": ["Grids"]}
        ]})");
        folder_.Write("configs/GridsConfig.json", gridsAsset);
        folder_.Write("configs/AppConfigConfig.json", appConfigAsset);
        folder_.Write("configs/QuestionConfig.json", questions);
        folder_.Write("text/app-config.xml", xml);
        folder_.Write("text/questions.json", questions);
        folder_.Write("grids/A1_01.json", GridAb);
        folder_.Write("grids/A1_02.json", GridAb);
        Engine::Assets::SetCatalog(std::make_shared<Engine::FileAssetCatalog>(folder_.Path()));
        Services::Register<IConfigProvider>(std::make_shared<CatalogConfigProvider>());
        // The fixture keeps the same object that it registers, so initialising it through
        // InitGrids also fills the provider that resolves the links.
        grids_ = std::make_shared<GridsProviderConfig>();
        Services::Register<IGridsProvider>(grids_);
    }

    // The catalogue is global. The destructor's body runs before the members are destroyed, so the
    // catalogue is detached while its folder still exists, and the next test does not inherit it.
    ~ContentProviders() override { Engine::Assets::SetCatalog(nullptr); }

    // Unusable data shows as a false result, not as a failed task, so the two are checked
    // separately.
    bool InitGrids() {
        auto init = grids_->InitAsync(nullptr, {});
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        return init.Result();
    }

    Testing::TempFolder folder_;
    std::shared_ptr<GridsProviderConfig> grids_;
};

TEST_F(ContentProviders, GridsAreServedByKey) {
    Write(GridsAsset(Entry("A1_01") + "," + Entry("A1_02")), "{}", CatalogueXml);
    // Before initialisation the list is null and a lookup throws, just as it does later for an
    // unknown key.
    EXPECT_EQ(grids_->GetAll(), nullptr);
    EXPECT_THROW(grids_->Get("A1_01"), std::out_of_range);
    ASSERT_TRUE(InitGrids());
    ASSERT_NE(grids_->GetAll(), nullptr);
    EXPECT_EQ(grids_->GetAll()->size(), 2u);
    EXPECT_EQ(grids_->Get("A1_02")->Words()[0]->Word(), u"AB");
    // Two lookups return the same shared object, which the link checks further down rely on when
    // they compare pointers.
    EXPECT_EQ(grids_->Get("A1_02"), grids_->Get("A1_02"));
    EXPECT_THROW(grids_->Get("A1_03"), std::out_of_range);
}

TEST_F(ContentProviders, UnusableGridAssetsGiveFalseWithAReason) {
    // Each entry breaks one rule: keys are unique and not empty, a grid has words and letters, and
    // the asset is valid JSON.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"repeated key", GridsAsset(Entry("A1_01") + "," + Entry("A1_01"))},
        {"empty key", GridsAsset(Entry(""))},
        {"grid without words", GridsAsset(Entry("A1_01", R"({"words": [], "letters": ["a"]})"))},
        {"grid without letters",
         GridsAsset(Entry("A1_01", R"({"words": [{"mot": "ab", "col": 1, "line": 1}]})"))},
        {"not JSON", "{"},
    };
    for (const auto& [name, asset] : cases) {
        Write(asset, "{}", CatalogueXml);
        Engine::LogCapture log;
        EXPECT_FALSE(InitGrids()) << name;
        // One bad entry discards the whole list. With the repeated key the first entry is fine by
        // itself, yet nothing is served.
        EXPECT_EQ(grids_->GetAll(), nullptr) << name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[GridsProviderConfig]")) << name;
    }
}

TEST_F(ContentProviders, GridFilesAreReadByLabel) {
    // The grids asset is left empty, so the two grids found below can only have come from the
    // labelled files.
    Write(GridsAsset(""), "{}", CatalogueXml);
    GridsProviderFiles files;
    // The callback holds a reference to this list, so the list must live at least until the
    // initialisation is done.
    std::vector<float> progress;
    auto init = files.InitAsync([&](float value) { progress.push_back(value); }, {});
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    ASSERT_NE(files.GetAll(), nullptr);
    EXPECT_EQ(files.GetAll()->size(), 2u);
    EXPECT_EQ(files.Get("A1_01")->Theme(), "t");
    EXPECT_EQ(progress.back(), 1.0f);

    // Fill gathers the same labelled files into a config, using each asset's key as the Id. The
    // checks also fix the order, A1_01 before A1_02.
    GridsConfig config;
    ASSERT_TRUE(config.Fill().IsCompletedSuccessfully());
    ASSERT_EQ(config.Grids.size(), 2u);
    EXPECT_EQ(config.Grids[0].Id, "A1_01");
    EXPECT_EQ(config.Grids[1].Id, "A1_02");
}

TEST_F(ContentProviders, CatalogueFallsBackToTheXmlAndLinksResolve) {
    // The asset exists, but its appConfig has no worlds. That counts as having no catalogue, so
    // the XML text is read and a warning logged.
    Write(GridsAsset(Entry("A1_01")), R"({"appConfig": {}})", CatalogueXml);
    ASSERT_TRUE(InitGrids());
    Engine::LogCapture log;
    AppConfigProvider provider;
    EXPECT_EQ(provider.GetAppConfig(), nullptr);
    auto init = provider.InitAsync();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[AppConfigProvider] fallback to local file"));
    const auto config = provider.GetAppConfig();
    ASSERT_NE(config, nullptr);
    const auto level = config->GetLevel("level_1");
    ASSERT_NE(level, nullptr);
    // The level holds the provider's own grid object, not an equal copy, both through GetGrids and
    // through the link itself.
    EXPECT_EQ(level->GetGrids(), (std::vector<std::shared_ptr<Grid>>{grids_->Get("A1_01")}));
    EXPECT_EQ(level->GridLinks[0].Grid(), grids_->Get("A1_01"));
}

TEST_F(ContentProviders, CatalogueOfTheAssetIsUsedItself) {
    // The XML is deliberately unreadable: if the provider touched it, the initialisation would
    // fail instead of succeeding.
    Write(GridsAsset(Entry("A1_01")),
          R"({"appConfig": {"Worlds": [{"Id": "C1", "Levels": [{"Id": "level_9", "Type": "Step2",
              "GridLinks": [{"Link": "A1_01"}]}]}]}})",
          "not xml at all");
    ASSERT_TRUE(InitGrids());
    Engine::LogCapture log;
    AppConfigProvider provider;
    ASSERT_TRUE(provider.InitAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(log.Contains("fallback to local file"));
    EXPECT_EQ(provider.GetAppConfig()->Worlds[0]->Id, "C1");
}

TEST_F(ContentProviders, UnplayableCatalogueFailsAtLoadNotAtLevelStart) {
    // The link names Z9_99, while the only grid loaded for these cases is A1_01.
    const std::string linkMissing = R"(<r><world id="A1"><decos/><chest posX="1" posY="2"><q v="1"/>
        <questions v="5"/><definition v="1"/><letter v="1"/><bomb v="1"/></chest><levels>
        <level id="level_7" reward="bomb" rewardQuantity="1" type="Step1" posX="3" posY="4">
        <grid id="g" levelClassName="Step1" link="Z9_99" difficulty="1"/></level></levels></world></r>)";
    const std::string noLink = R"(<r><world id="A1"><decos/><chest posX="1" posY="2">
        <questions v="5"/><definition v="1"/><letter v="1"/><bomb v="1"/></chest><levels>
        <level id="level_8" reward="bomb" rewardQuantity="1" type="Step1" posX="3" posY="4"/></levels></world></r>)";
    // The expected texts name the level and its world, so an author can find the faulty entry from
    // the message alone.
    const std::vector<std::tuple<const char*, std::string, std::string>> cases = {
        {"link to a missing grid", linkMissing, "level \"level_7\" of world \"A1\" links grid \"Z9_99\""},
        {"level without grids", noLink, "level \"level_8\" of world \"A1\" has no grid"},
        {"malformed XML", "<r><world>", "invalid XML"},
    };
    for (const auto& [name, xml, message] : cases) {
        // The catalogue asset is an empty object, which sends each case to its XML.
        Write(GridsAsset(Entry("A1_01")), "{}", xml);
        ASSERT_TRUE(InitGrids());
        AppConfigProvider provider;
        auto init = provider.InitAsync();
        ASSERT_TRUE(init.IsFaulted()) << name;
        // Result rethrows the stored error. The assertion above has already made sure there is
        // one, so the check in the handler is not skipped.
        try {
            init.Result();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << name << ": " << e.what();
        }
        // After a failure no partly built catalogue is handed out.
        EXPECT_EQ(provider.GetAppConfig(), nullptr) << name;
    }
}

// Letter A has the ids 1, 3 and 5. Id 4 has a small a and must not be found with them, which shows
// that the lookup respects case.
std::string QuestionsAsset() {
    return R"({"questionDatas": [
        {"Id": 1, "Letter": "A", "QuestionText": "a1"}, {"Id": 2, "Letter": "B", "QuestionText": "b"},
        {"Id": 3, "Letter": "A", "QuestionText": "a3"}, {"Id": 4, "Letter": "a", "QuestionText": "lower"},
        {"Id": 5, "Letter": "A", "QuestionText": "a5"}]})";
}

TEST_F(ContentProviders, QuestionsComeFromTheAssetAndUpdatesMergeById) {
    Write(GridsAsset(""), "{}", CatalogueXml, QuestionsAsset());
    QuestionProviderConfig provider;
    EXPECT_TRUE(provider.GetAll().empty());
    ASSERT_TRUE(provider.InitAsync().IsCompletedSuccessfully());
    ASSERT_EQ(provider.GetAll().size(), 5u);
    // Before an update the provider returns the asset's own list. Its address is kept to show
    // later that an update switches to a different one.
    const auto* assetList = &provider.GetAll();

    // The seed makes the draws repeatable. With three equally likely questions, 60 draws would
    // miss one of them with a chance far below one in a million, so the set can be compared
    // exactly.
    Engine::Random::Shared().Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        const auto q = provider.Get("A");
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->Letter, "A");
        seen.insert(q->Id);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3, 5}));

    {
        Engine::LogCapture log;
        // A letter without questions gives null and a log line, not an exception.
        EXPECT_EQ(provider.Get("Q"), nullptr);
        EXPECT_TRUE(log.Contains("[QuestionProviderConfig] Get(Q) => "));
    }

    auto replacement = std::make_shared<Question>();
    replacement->Id = 2;
    replacement->Letter = "B";
    replacement->QuestionText = "b2";
    // Two updates share the id 9, which the asset does not have. They must end up as one entry,
    // and the one that comes later in the list wins.
    auto first = std::make_shared<Question>();
    first->Id = 9;
    auto later = std::make_shared<Question>();
    later->Id = 9;
    later->QuestionText = "later";
    Engine::LogCapture log;
    // Five questions come in. Id 2 is replaced where it stands, at index 1, and id 9 is added once
    // at index 5, which makes six.
    provider.Update({replacement, first, later});
    EXPECT_TRUE(log.Contains("[QuestionProviderConfig] Update before=5"));
    EXPECT_TRUE(log.Contains("[QuestionProviderConfig] Update after=6"));
    const auto& all = provider.GetAll();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_NE(&all, assetList);
    EXPECT_EQ(all[1], replacement);
    EXPECT_EQ(all[5], later);
    EXPECT_EQ(assetList->size(), 5u);  // the asset's own list is never changed
    EXPECT_EQ((*assetList)[1]->QuestionText, "b");
}

TEST_F(ContentProviders, JsonQuestionProviderReadsItsResource) {
    Write(GridsAsset(""), "{}", CatalogueXml, QuestionsAsset());
    QuestionProvider provider;
    ASSERT_TRUE(provider.InitAsync().IsCompletedSuccessfully());
    EXPECT_EQ(provider.GetAll().size(), 5u);
    Engine::LogCapture log;
    EXPECT_EQ(provider.Get("B")->Id, 2);
    // Only one question has the letter B, so the drawn index can only be 0 and no seed is needed.
    EXPECT_TRUE(log.Contains("[QuestionProvider] Get(B): found=1 rnd=0 q="));
    EXPECT_EQ(provider.Get("Z"), nullptr);
    EXPECT_TRUE(provider.GetXmlFromLocal().IsFaulted());  // there is no "questions" resource here
}

}  // namespace
}  // namespace Vexo
