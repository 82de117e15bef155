/*
 * Builds a downloadable content update from its sources. ReadContentUpdate loads the content, the
 * art records and the image bytes into one ContentUpdate, and the other steps work from that
 * without going back to the source files. BuildUpdateConfig converts the models into the records
 * of the download, BuildUpdateArchive puts the serialised config together with the images, and
 * WriteZipArchive stores the result. CheckContentUpdate stands apart from this chain: it returns
 * problems for the caller to act on and blocks nothing by itself.
 */
#include "content/lib/ContentUpdate.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/data/Json.h"
#include "engine/text/Utf.h"
#include "game/Models/Level.h"
#include "game/Models/World.h"

namespace Vexo::Authoring {

namespace {

// A currency without a name here gives no value, so the level's reward_type stays unset while its
// reward_quantity is still filled in.
std::optional<std::string> RewardText(Currency currency) {
    switch (currency) {
        case Currency::Questions:
            return "questions";
        case Currency::Definition:
            return "definition";
        case Currency::Bomb:
            return "bomb";
        case Currency::Letter:
            return "letter";
        default:
            return std::nullopt;
    }
}

WordData ToWordData(const GridWord& word) {
    WordData data;
    data.word = word.Mot();
    data.col = word.Column();
    data.row = word.Line();
    // The record codes the direction as a number: 0 for vertical, 1 for horizontal, and -1 for a
    // word with neither.
    data.direction = word.Direction() == Direction::Vertical     ? 0
                     : word.Direction() == Direction::Horizontal ? 1
                                                                 : -1;
    data.definition1 = word.Definition();
    data.definition2 = word.Definition2();
    return data;
}

GridData ToGridData(const std::string& key, const Grid& grid) {
    GridData data;
    data.identifier = key;
    data.theme = grid.Theme();
    data.letters = grid.RawLetters();
    // Creates the optional list before the loop, so a grid without words carries an empty list,
    // not a missing one. The same is done for crosswords, universes, levels and questions below.
    data.words.emplace();
    for (const auto& word : grid.Words()) {
        data.words->push_back(ToWordData(*word));
    }
    return data;
}

// Resolves each grid link by its key and writes the whole grid into the level. A grid linked from
// two levels is therefore written twice. A link that finds no grid throws, because the download
// has no other place from which the level could get it.
LevelData ToLevelData(const Level& level, const ContentSet& content) {
    LevelData data;
    data.identifier = level.Id;
    data.number = level.LevelNum();
    data.type = level.Type;
    data.reward_type = RewardText(level.RewardType);
    data.reward_quantity = level.RewardQuantity;
    data.crosswords.emplace();
    for (const auto& link : level.GridLinks) {
        const auto grid = content.grids.find(link.Link);
        if (grid == content.grids.end() || !grid->second) {
            throw ContentReadError("level " + level.Id + " links the grid \"" + link.Link +
                                   "\", which does not exist");
        }
        data.crosswords->push_back(ToGridData(link.Link, *grid->second));
    }
    return data;
}

QuestionData ToQuestionData(const Question& question, int id) {
    QuestionData data;
    data.id = id;
    data.letter = question.Letter;
    data.difficulty = question.Difficulty;
    data.category = question.Category;
    data.type = question.Type;
    data.question = question.QuestionText;
    data.question_detail = question.QuestionMoreText;
    data.response = question.Response;
    data.response_explanation = question.ResponseExplain;
    return data;
}

// Lets unique_ptr drop an archive on an error path: zip_discard frees it without writing the
// pending changes.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

}  // namespace

ContentUpdate ReadContentUpdate(const UpdateLayout& layout) {
    ContentUpdate update;
    update.content = ReadContent(layout.Content());
    if (!update.content.appConfig) {
        throw ContentReadError(layout.Content().AppConfig().string() + ": the catalogue is empty");
    }
    for (const auto& world : update.content.appConfig->Worlds) {
        const auto file = layout.Art() / (world->Id + ".json");
        UiData art =
            ReadingFrom(file, [&] { return Engine::Json::Deserialize<UiData>(ReadTextFile(file), false); });
        // The catalogue decides the id: whatever the art record holds for it is overwritten, so it
        // agrees with the key used in the art map.
        art.worldId = world->Id;
        // All four images are required. A name must be a plain file name directly in the art
        // folder, because it also becomes the entry's name at the top level of the archive. An
        // empty name is refused explicitly, since joined to the folder it would just give the
        // folder.
        for (const std::string& image : {art.background, art.main_deco, art.minor_deco, art.filler_deco}) {
            const auto path = layout.Art() / image;
            if (image.empty() || image.find('/') != std::string::npos ||
                !std::filesystem::is_regular_file(path)) {
                throw ContentReadError(file.string() + ": the image \"" + image + "\" is not in " +
                                       layout.Art().string());
            }
            // Worlds may share an image: emplace keeps the entry already there, so the file goes
            // into the archive once.
            update.images.emplace(image, ReadTextFile(path));
        }
        update.art.emplace(world->Id, std::move(art));
    }
    return update;
}

// Needs an update filled by ReadContentUpdate: the catalogue pointer is used without a test, and
// art.at throws std::out_of_range for a world that has no art entry.
UpdateConfig BuildUpdateConfig(const ContentUpdate& update) {
    UpdateConfig config;
    auto& data = config.updateData;
    data.universes.emplace();
    for (const auto& world : update.content.appConfig->Worlds) {
        WorldData out;
        out.identifier = world->Id;
        out.status = std::string(WorldData::STATUS_PUBLISHED);
        // The chest is filled by position, in the order questions, definitions, letters, bombs.
        // Reordering the fields of ChestData would swap rewards without a compile error where
        // their types agree.
        out.chest = ChestData{world->Chest.QuestionsReward, world->Chest.DefinitionsReward,
                              world->Chest.LettersReward, world->Chest.BombsReward};
        out.ui = update.art.at(world->Id);
        out.levels.emplace();
        for (const auto& level : world->Levels) {
            out.levels->push_back(ToLevelData(*level, update.content));
        }
        data.universes->push_back(std::move(out));
    }
    data.questions.emplace();
    data.questions_ids.emplace();
    int id = FirstUpdateQuestionId;
    for (const auto& question : update.content.questions) {
        // The record and the id list must carry the same number, so the id moves on after both are
        // written. Three questions get 100001, 100002 and 100003.
        data.questions->push_back(ToQuestionData(*question, id));
        data.questions_ids->push_back(id++);
    }
    return config;
}

std::vector<ContentProblem> CheckContentUpdate(const ContentUpdate& update, const ContentSet& builtIn,
                                               const ContentCheckRules& rules) {
    ContentSet merged = update.content;
    merged.questions = builtIn.questions;
    // The built-in questions must come first: the renaming below tells the two groups apart by
    // comparing a question's number with builtInCount.
    merged.questions.insert(merged.questions.end(), update.content.questions.begin(),
                            update.content.questions.end());
    ContentCheckRules updateRules = rules;
    updateRules.codeKeys.clear();  // the update brings no texts of its own
    auto problems = CheckContent(merged, updateRules);
    // The built-in questions were checked with the built-in content: here only their answers
    // against the update's grids are news. The update's own questions are named by their place
    // in the update.
    const unsigned builtInCount = static_cast<unsigned>(builtIn.questions.size());
    std::vector<ContentProblem> found;
    for (auto& problem : problems) {
        unsigned number = 0;
        int consumed = 0;
        // %n stores how many characters were read and does not add to sscanf's result, so 1 means
        // that the number was found. With 200 built-in questions, "question 203, letter B" gives
        // number 203 and consumed 12, and becomes "update question 3, letter B". Problems located
        // elsewhere, such as in a grid, fail the match and pass through unchanged.
        if (std::sscanf(problem.where.c_str(), "question %u%n", &number, &consumed) == 1) {
            if (number <= builtInCount) {
                if (problem.kind != ContentProblemKind::AnswerIsGridWord) continue;
                problem.where = "built-in " + problem.where;
            } else {
                problem.where = "update question " + std::to_string(number - builtInCount) +
                                problem.where.substr(static_cast<std::size_t>(consumed));
            }
        }
        found.push_back(std::move(problem));
    }
    return found;
}

std::vector<ArchiveFile> BuildUpdateArchive(const ContentUpdate& update) {
    std::vector<ArchiveFile> files;
    files.push_back(
        {"update-config.json", Engine::Json::Serialize(BuildUpdateConfig(update), false, true) + "\n"});
    // The images come from a map, so they follow the config in name order and the same sources
    // give the same sequence of entries.
    for (const auto& [name, bytes] : update.images) {
        files.push_back({name, bytes});
    }
    return files;
}

void WriteZipArchive(const std::filesystem::path& path, const std::vector<ArchiveFile>& files) {
    std::filesystem::create_directories(path.parent_path());
    const std::string temporary = path.string() + ".tmp";
    int error = 0;
    // ZIP_TRUNCATE empties a temporary file left by an earlier run, so its old entries do not end
    // up in the new archive.
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive) {
        throw ContentReadError("cannot create " + temporary + " (libzip error " + std::to_string(error) +
                               ")");
    }
    for (const auto& file : files) {
        // The last argument, 0, leaves the bytes owned by the caller. libzip reads them when the
        // archive is closed, so `files` must stay alive and unchanged until zip_close returns.
        zip_source_t* source = zip_source_buffer(archive.get(), file.bytes.data(), file.bytes.size(), 0);
        if (source == nullptr ||
            zip_file_add(archive.get(), file.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only when it succeeds. After a failure it still
            // belongs to this function and has to be freed here.
            if (source != nullptr) zip_source_free(source);
            throw ContentReadError("cannot add " + file.name + " to " + temporary + ": " +
                                   zip_strerror(archive.get()));
        }
    }
    // The archive is written at this point, so errors such as a full disk show up here. A failed
    // zip_close leaves the handle open, and ZipCloser then discards it.
    if (zip_close(archive.get()) != 0) {
        throw ContentReadError("cannot write " + temporary + ": " + zip_strerror(archive.get()));
    }
    archive.release();  // closed: nothing left to discard
    std::filesystem::rename(temporary, path);
}

}  // namespace Vexo::Authoring
