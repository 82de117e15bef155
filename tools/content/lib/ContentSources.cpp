/*
 * Turns a content folder into a ContentSet. ReadContent takes the catalogue, grids, questions,
 * texts and shop in turn, and the first source that fails ends the read with an exception, so a
 * caller gets a whole set or none. FilesOf supplies the file lists in sorted order, and
 * ReadTextFile loads the bytes. Each parse runs inside ReadingFrom, which puts the file's path in
 * front of a parser's message. The functions share no state, so the smaller readers can also be
 * called alone.
 */
#include "content/lib/ContentSources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/data/Json.h"
#include "game/AppConfig/AppConfigXmlParser.h"
#include "game/Framework/Localization/LocalizationXmlParser.h"
#include "game/Framework/Localization/SystemLanguage.h"
#include "game/Questions/QuestionsCsvParser.h"
#include "game/Questions/QuestionsXmlParser.h"
#include "game/Shop/ShopAcessPack.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Shop/ShopQuestionsPack.h"

namespace Vexo::Authoring {

// Binary mode keeps the bytes as they are on disk, so a file with Windows line ends still holds
// its '\r' and line readers such as ReadWordSet must strip it. An empty file gives an empty
// string, not an error.
std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ContentReadError("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Extensions are compared exactly, dot and case included: "A1.JSON" is passed over when ".json" is
// asked for. Subfolders are not searched.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder,
                                           std::initializer_list<const char*> extensions) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && std::any_of(extensions.begin(), extensions.end(),
                                                   [&](const char* e) { return extension == e; })) {
            files.push_back(entry.path());
        }
    }
    // The directory iterator promises no order. Sorting makes a build repeatable, and it fixes the
    // place of each question, from which its number in an update follows.
    std::sort(files.begin(), files.end());
    return files;
}

std::map<std::string, std::shared_ptr<Grid>> ReadGrids(const std::filesystem::path& folder) {
    std::map<std::string, std::shared_ptr<Grid>> grids;
    for (const auto& file : FilesOf(folder, {".json"})) {
        auto grid = ReadingFrom(
            file, [&] { return Engine::Json::Deserialize<std::shared_ptr<Grid>>(ReadTextFile(file), true); });
        // A source can deserialise to a null pointer without raising an error. Refusing it here
        // means that the grids in the returned map are not null.
        if (!grid) {
            throw ContentReadError(file.string() + ": the file is empty");
        }
        grids.emplace(file.stem().string(), std::move(grid));
    }
    return grids;
}

LanguageTexts ReadLanguageFile(const std::filesystem::path& file) {
    const std::string language = file.stem().string();
    // The name is checked before the text is parsed, so a misnamed file is reported as such
    // whatever it contains.
    if (!ParseSystemLanguage(language)) {
        throw ContentReadError(file.string() + ": the file name must be a language name, such as French.xml");
    }
    return ReadingFrom(file, [&] {
        return LanguageTexts{language, LocalizationXmlParser::Parse(ReadTextFile(file))};
    });
}

}  // namespace Vexo::Authoring

namespace Vexo::Authoring {

std::set<std::string> ReadWordSet(const std::filesystem::path& file) {
    std::set<std::string> words;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return words;
    }
    std::istringstream lines(ReadTextFile(file));
    std::string line;
    while (std::getline(lines, line)) {
        // Trimming comes before the tests below, so a line of spaces counts as blank and "Vexo \r"
        // is stored as "Vexo". Spaces at the start of a line stay part of the word.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (!line.empty() && line.front() != '#') {
            words.insert(line);
        }
    }
    return words;
}

namespace {

// Deserialises into the concrete type T, then hands it out as its ShopItem base. The caller picks
// T from the folder name, since the JSON is not asked for its kind.
template <class T>
std::shared_ptr<ShopItem> ReadItem(const std::string& text) {
    return std::make_shared<T>(Engine::Json::Deserialize<T>(text, true));
}

}  // namespace

std::shared_ptr<ShopContent> ReadShop(const ContentLayout& layout) {
    const auto configFile = layout.Configs() / "ShopConfig.json";
    std::error_code error;
    if (!std::filesystem::exists(configFile, error)) return nullptr;
    auto shop = std::make_shared<ShopContent>();
    shop->config = ReadingFrom(
        configFile, [&] { return Engine::Json::Deserialize<ShopConfig>(ReadTextFile(configFile), true); });
    // A ShopConfig.json without a shop folder gives a catalogue with an empty item list, which
    // differs from the null returned when the config itself is absent.
    if (!std::filesystem::is_directory(layout.Shop(), error)) return shop;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(layout.Shop())) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    // Items end up ordered by kind first, then by file name within the kind.
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
        const std::string kind = folder.filename().string();
        for (const auto& file : FilesOf(folder, {".json"})) {
            ShopItemSource source{file.stem().string(), kind, nullptr, {}};
            source.authored = ReadTextFile(file);
            // The folder name selects the type to read. A new kind of shop item needs a branch
            // here, otherwise its files end at the throw. That error is already a
            // ContentReadError, so ReadingFrom passes it on unchanged and the message names the
            // folder.
            source.item = ReadingFrom(file, [&]() -> std::shared_ptr<ShopItem> {
                if (kind == ShopQuestionsPack::AssetTypeName)
                    return ReadItem<ShopQuestionsPack>(source.authored);
                if (kind == ShopBonusPack::AssetTypeName) return ReadItem<ShopBonusPack>(source.authored);
                if (kind == ShopPromoPack::AssetTypeName) return ReadItem<ShopPromoPack>(source.authored);
                if (kind == ShopAcessPack::AssetTypeName) return ReadItem<ShopAcessPack>(source.authored);
                throw ContentReadError(folder.string() + ": the folder must be named by a shop item kind");
            });
            shop->items.push_back(std::move(source));
        }
    }
    return shop;
}

ContentSet ReadContent(const ContentLayout& layout) {
    ContentSet content;
    content.appConfig = ReadingFrom(
        layout.AppConfig(), [&] { return AppConfigXmlParser::Parse(ReadTextFile(layout.AppConfig())); });
    content.grids = ReadGrids(layout.Grids());
    for (const auto& file : FilesOf(layout.Questions(), {".xml", ".csv"})) {
        const auto read = ReadingFrom(file, [&] {
            const std::string text = ReadTextFile(file);
            return file.extension() == ".csv" ? QuestionsCsvParser::Parse(text)
                                              : QuestionsXmlParser::Parse(text);
        });
        // Questions of all files go into one list, file after file. Adding a file whose name sorts
        // earlier shifts the place of the questions that follow.
        content.questions.insert(content.questions.end(), read.begin(), read.end());
    }
    for (const auto& file : FilesOf(layout.Localization(), {".xml"})) {
        content.languages.push_back(ReadLanguageFile(file));
    }
    content.shop = ReadShop(layout);
    return content;
}

}  // namespace Vexo::Authoring
