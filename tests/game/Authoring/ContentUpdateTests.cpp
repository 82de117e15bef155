/*
 * Takes the content update under content/update through checking, packing, unpacking and merging,
 * and confirms that its worlds, grids, questions and art survive the trip. ReadContentUpdate loads
 * the folder, BuildUpdateArchive and WriteZipArchive turn it into a ZIP, and ReadZip opens that
 * ZIP so that its config can be deserialized and appended to an UpdateConfigState. The last test
 * writes a small update of its own into the scratch folder to see how absent art is reported.
 * Expected values such as C1, D1 and level 41 are tied to the content, so both must change
 * together.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/lib/ContentUpdate.h"
#include "content/lib/ShippedRules.h"
#include "engine/data/Json.h"
#include "engine/resources/Texture2D.h"
#include "engine/time/DateTime.h"
#include "game/Models/Level.h"
#include "game/Models/UpdateConfigState.h"
#include "game/Models/World.h"

namespace Vexo::Authoring {
namespace {

// The files of a ZIP archive by name, read with the same library the game's download unpacks with.
std::map<std::string, std::string> ReadZip(const std::filesystem::path& path) {
    std::map<std::string, std::string> files;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        // The failure is recorded without throwing, and the empty map then stops the caller at its
        // own check for update-config.json.
        ADD_FAILURE() << "cannot open " << path << " (libzip error " << error << ")";
        return files;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        // The entry's size in libzip's stat is the uncompressed one, so a single read should fill
        // the buffer exactly; a short read fails the expectation.
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        EXPECT_EQ(zip_fread(file, bytes.data(), stat.size), static_cast<zip_int64_t>(stat.size));
        zip_fclose(file);
        // stat.name belongs to the open archive, so it is copied into the map's key before
        // zip_close. emplace keeps the first entry if a name occurs twice.
        files.emplace(stat.name, std::move(bytes));
    }
    zip_close(archive);
    return files;
}

// Gives each test the update's layout and an empty-handed scratch folder that is deleted
// afterwards. Tests read from source and write only below folder.
class ShippedContentUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder,
        // where one TearDown would otherwise delete another's files.
        folder =
            std::filesystem::temp_directory_path() / ("vexo_content_update_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path source = VEXO_SOURCE_DIR;
    // Members are initialised in declaration order, so source must stay above layout, which is
    // built from it.
    const UpdateLayout layout{source / "content" / "update"};
    std::filesystem::path folder;
};

// What the update ships must pass the check the build runs, against the built-in questions.
TEST_F(ShippedContentUpdate, PassesTheContentCheck) {
    const ContentLayout builtInLayout{source / "content"};
    const ContentSet builtIn = ReadContent(builtInLayout);
    const ContentUpdate update = ReadContentUpdate(layout);
    ShippedRules::Sources sources;
    // The allowed words come from the built-in layout, not from the update's own folder.
    sources.allowedWords = builtInLayout.AllowedWords();
    const ShippedRules shipped(sources);
    // Each problem becomes its own non-fatal failure, so one run lists everything the check
    // returned; an empty result passes.
    for (const auto& problem : CheckContentUpdate(update, builtIn, shipped.Rules())) {
        ADD_FAILURE() << problem.ToString();
    }
}

// The archive is read back as the download reads it: its config in the general JSON style, merged
// into an empty state, which converts every level and refuses a grid that cannot be played.
TEST_F(ShippedContentUpdate, ArchiveReadsBackThroughTheDownloadsOwnRecords) {
    const ContentUpdate update = ReadContentUpdate(layout);
    const auto archive = folder / "content-update.zip";
    WriteZipArchive(archive, BuildUpdateArchive(update));
    // No content-update.zip.tmp may remain beside the archive once WriteZipArchive has returned.
    EXPECT_FALSE(std::filesystem::exists(archive.string() + ".tmp"));
    const auto files = ReadZip(archive);
    ASSERT_TRUE(files.contains("update-config.json"));

    const auto config = Engine::Json::Deserialize<UpdateConfig>(files.at("update-config.json"), false);
    ASSERT_FALSE(config.IsEmpty());
    UpdateConfigState state;
    // A fixed date keeps the merge independent of the clock on the machine that runs the test.
    ASSERT_NO_THROW(state.AppendUpdateConfig(config, Engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5)));

    ASSERT_EQ(state.GetWordDatas().size(), 2u);
    // The count runs on across both worlds instead of restarting: with 20 levels each, C1 must
    // hold level_41 to level_60 and D1 level_61 to level_80.
    int levelNumber = 41;
    for (std::size_t w = 0; w < 2; ++w) {
        const World& world = *state.GetWordDatas()[w];
        EXPECT_EQ(world.Id, w == 0 ? "C1" : "D1");
        ASSERT_EQ(world.Levels.size(), 20u) << world.Id;
        EXPECT_GT(world.Chest.QuestionsReward, 0);
        for (const auto& level : world.Levels) {
            EXPECT_EQ(level->Id, "level_" + std::to_string(levelNumber++));
            ASSERT_FALSE(level->Grids.empty()) << level->Id;
            EXPECT_EQ(level->Grids.size(), level->Type == Level::Mission ? 3u : 1u) << level->Id;
        }
    }
    // A grid comes out as it went in: words, places, directions, clues and letters.
    const auto& source = update.content.grids.at("C1_41");
    // The update's grid C1_41 must be the first grid of the first level in the first world, which
    // is level_41. The local source hides the fixture's path of the same name.
    const auto& read = state.GetWordDatas()[0]->Levels[0]->Grids[0];
    // Equal word counts are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(read->Words().size(), source->Words().size());
    for (std::size_t i = 0; i < read->Words().size(); ++i) {
        const GridWord& a = *read->Words()[i];
        const GridWord& b = *source->Words()[i];
        EXPECT_EQ(a.Mot(), b.Mot());
        EXPECT_EQ(std::make_tuple(a.Column(), a.Line(), a.Definition()),
                  std::make_tuple(b.Column(), b.Line(), b.Definition()));
        EXPECT_EQ(a.Direction(), b.Direction()) << a.Mot();
    }
    EXPECT_EQ(read->Letters(), source->Letters());
    EXPECT_EQ(read->Theme(), source->Theme());

    // Every question is taken, numbered clear of the built-in ones.
    ASSERT_EQ(state.GetQuestionDatas().size(), update.content.questions.size());
    // A set drops duplicates, so its final size equals the number of questions only if no id
    // repeats.
    std::set<int> ids;
    for (const auto& question : state.GetQuestionDatas()) {
        EXPECT_GE(question->Id, FirstUpdateQuestionId);
        ids.insert(question->Id);
    }
    EXPECT_EQ(ids.size(), update.content.questions.size());
    EXPECT_EQ(state.GetQuestionDatas()[0]->Response, update.content.questions[0]->Response);

    // The map art names images that travel in the archive and that the engine can draw.
    ASSERT_EQ(state.GetUiDatas().size(), 2u);
    for (const UiData& art : state.GetUiDatas()) {
        for (const std::string& image : {art.background, art.main_deco, art.minor_deco, art.filler_deco}) {
            // This has to be fatal: files.at below would throw for a name the archive lacks.
            ASSERT_TRUE(files.contains(image)) << art.worldId << ": " << image;
            const auto extracted = folder / image;
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before Texture2D::Load opens it. Binary mode keeps the image bytes
            // unchanged.
            std::ofstream(extracted, std::ios::binary) << files.at(image);
            EXPECT_TRUE(Engine::Texture2D::Load(extracted.string())) << image;
        }
    }
}

// Covers two kinds of absent art in turn: an image that the art description names but the folder
// lacks, then a world with no art description at all.
TEST_F(ShippedContentUpdate, AWorldWhoseArtIsMissingNamesTheFile) {
    const UpdateLayout broken{folder / "update"};
    std::filesystem::create_directories(broken.Art());
    std::ofstream(broken.Content().AppConfig())
        << "<appConfig><worlds><world id=\"C1\"><decos/><chest posX=\"1\" posY=\"1\"><questions "
           "value=\"1\"/><definition "
           "value=\"1\"/>"
           "<letter value=\"1\"/><bomb value=\"1\"/></chest><levels/></world>"
           "</worlds></appConfig>";
    // Three of the four entries point at ciel.svg, which is written next. Only filler_deco points
    // at nuage.svg, which is never created, so that is the one name the error can be about.
    std::ofstream(broken.Art() / "C1.json") << R"({"background": "ciel.svg", "main_deco": "ciel.svg",
        "minor_deco": "ciel.svg", "filler_deco": "nuage.svg"})";
    std::ofstream(broken.Art() / "ciel.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    // A try block is used instead of EXPECT_THROW because the message itself is examined. FAIL
    // covers the case where nothing is thrown, and an exception of another type escapes and fails
    // the test.
    try {
        ReadContentUpdate(broken);
        FAIL() << "no error";
    } catch (const ContentReadError& e) {
        EXPECT_NE(std::string(e.what()).find("nuage.svg"), std::string::npos) << e.what();
    }
    // World C1 stays in the configuration while its description disappears, so the second read
    // must fail for a different reason than the first.
    std::filesystem::remove(broken.Art() / "C1.json");
    EXPECT_THROW(ReadContentUpdate(broken), ContentReadError) << "a world without art";
}

}  // namespace
}  // namespace Vexo::Authoring
