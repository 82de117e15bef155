/*
 * Turns the loaded content into JSON and text assets and puts them on disk. BuildAssets works in
 * memory: it passes each configuration through the record type the game reads, so a bad source
 * throws before it returns a list to write. WriteAssets then takes that list, writes the files
 * that changed, and merges their entries into the index last. Key and type together identify an
 * asset in that index.
 */
#include "content/lib/ContentAssets.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/data/Json.h"
#include "game/AppConfig/AppConfigConfig.h"
#include "game/Configs/GameplayConfig/GameplayConfig.h"
#include "game/Configs/GridsConfig.h"
#include "game/Configs/RateAppConfig.h"
#include "game/Framework/GameState/GameStateConfig.h"
#include "game/Framework/Localization/LocalizationConfig.h"
#include "game/Framework/Localization/SystemLanguage.h"
#include "game/Questions/QuestionConfig.h"
#include "game/Shop/ShopAcessPack.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopConfig.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Shop/ShopQuestionsPack.h"
#include "game/UI/WorldMap2D/Scriptables/MapCameraConfig.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewPixelConfig.h"
#include "game/UI/WorldMap2D/Scriptables/WorldsViewConfig.h"

namespace Vexo::Authoring {

namespace {

using Engine::JsonStyle;
using Engine::JsonValue;
namespace Json = Engine::Json;

template <class T>
std::string Text(const T& record) {
    // WriteIfChanged compares whole texts, so a change to this formatting or to the final newline
    // rewrites the asset of each record.
    return Json::Serialize(record, true, true) + "\n";
}

// The keys of `authored` that `read` lacks: what the record does not know and would drop.
void FindUnknownKeys(const JsonValue& authored, const JsonValue& read, const std::string& path,
                     std::vector<std::string>& unknown) {
    // Descends only where both sides hold the same kind of container. With {"a":{"b":1,"c":2}}
    // authored and {"a":{"b":1}} read back, the result is "$.a.c". An unknown key is listed once
    // and its own children are not walked.
    if (authored.is_object() && read.is_object()) {
        for (const auto& [key, value] : authored.items()) {
            if (!read.contains(key)) {
                unknown.push_back(path + "." + key);
            } else {
                FindUnknownKeys(value, read.at(key), path + "." + key, unknown);
            }
        }
    } else if (authored.is_array() && read.is_array()) {
        // Elements are paired by index up to the shorter array, so the record has to keep the
        // authored order for the paths to be meaningful.
        for (std::size_t i = 0; i < authored.size() && i < read.size(); ++i) {
            FindUnknownKeys(authored[i], read[i], path + "[" + std::to_string(i) + "]", unknown);
        }
    }
}

// The name serves three times: as file name, as index key and as type name.
GeneratedAsset Config(const std::string& name, std::string text) {
    return {std::filesystem::path("configs") / (name + ".json"), std::move(text), name, name};
}

// An authored configuration goes through its record, so the asset holds exactly what the game
// reads; a key the record does not know is a mistake of the author, not something to drop.
template <class T>
GeneratedAsset ConvertConfig(const ContentLayout& layout, const char* name) {
    const auto source = layout.Configs() / (std::string(name) + ".json");
    return ReadingFrom(source, [&] {
        const std::string authored = ReadTextFile(source);
        const T record = Json::Deserialize<T>(authored, true);
        const std::string text = Text(record);
        std::vector<std::string> unknown;
        // The comparison is between the authored JSON and what the record writes back. A record
        // must therefore write out each key it reads; one that leaves a field out of its output
        // would have that key refused here as unknown.
        FindUnknownKeys(Json::Parse(authored), Json::Parse(text), "$", unknown);
        if (!unknown.empty()) {
            std::string list;
            for (const auto& key : unknown) {
                list += (list.empty() ? "" : ", ") + key;
            }
            // All unknown keys of the file go into one message, so the author can correct them in
            // a single pass.
            throw ContentReadError(source.string() + ": unknown key(s) " + list);
        }
        return Config(name, text);
    });
}

template <class T>
std::string ItemText(const ShopItem& item) {
    // The cast has no runtime check: T must be the item's real type, which ConvertShopItem derives
    // from the kind.
    return Text(static_cast<const T&>(item));
}

// A shop item becomes "configs/shop/<key>.json", listed under its kind; like every authored
// configuration it may hold no key its record does not know.
GeneratedAsset ConvertShopItem(const ContentLayout& layout, const ShopItemSource& source) {
    // The source lies in a folder named after its kind, but the asset path below leaves the kind
    // out, so a key must be unique across all kinds.
    const auto file = layout.Shop() / source.kind / (source.key + ".json");
    return ReadingFrom(file, [&] {
        std::string text;
        // Serialising through the concrete type matters: the base ShopItem alone would not write
        // the fields of the derived pack, and FindUnknownKeys would then report them.
        if (source.kind == ShopQuestionsPack::AssetTypeName) text = ItemText<ShopQuestionsPack>(*source.item);
        if (source.kind == ShopBonusPack::AssetTypeName) text = ItemText<ShopBonusPack>(*source.item);
        if (source.kind == ShopPromoPack::AssetTypeName) text = ItemText<ShopPromoPack>(*source.item);
        if (source.kind == ShopAcessPack::AssetTypeName) text = ItemText<ShopAcessPack>(*source.item);
        std::vector<std::string> unknown;
        FindUnknownKeys(Json::Parse(source.authored), Json::Parse(text), "$", unknown);
        if (!unknown.empty()) {
            std::string list;
            for (const auto& key : unknown) {
                list += (list.empty() ? "" : ", ") + key;
            }
            throw ContentReadError(file.string() + ": unknown key(s) " + list);
        }
        return GeneratedAsset{std::filesystem::path("configs") / "shop" / (source.key + ".json"), text,
                              source.key, source.kind};
    });
}

// The map's art entries as authored, with the level and chest positions of every shipped world
// taken from the catalogue, the one place they are written.
GeneratedAsset BuildWorldsViewConfig(const ContentLayout& layout, const ContentSet& content) {
    // The conversion comes first for its unknown-key test on the authored file; its text is then
    // read back so that the positions can be filled in.
    GeneratedAsset asset = ConvertConfig<WorldsViewConfig>(layout, "WorldsViewConfig");
    auto config = Json::Deserialize<WorldsViewConfig>(asset.text, true);
    const auto source = layout.Configs() / "WorldsViewConfig.json";
    for (auto& info : config.worldInfos) {
        if (!info.archetypeData) {
            throw ContentReadError(source.string() + ": the entry \"" + info.id + "\" has no archetypeData");
        }
        // Without a catalogue the authored positions stay, and they must still pass the test for
        // emptiness below.
        if (!content.appConfig) continue;
        for (const auto& world : content.appConfig->Worlds) {
            if (!world || world->Id != info.id) continue;
            // Clearing first keeps authored positions from mixing with those of the catalogue.
            info.archetypeData->levelPositions.clear();
            for (const auto& level : world->Levels) {
                // A null level still takes a slot, with a default position, so that position i
                // keeps belonging to level i.
                info.archetypeData->levelPositions.push_back(level ? level->Position : Vector2Int{});
            }
            info.archetypeData->chestPosition = world->Chest.Position;
        }
        // An entry that matches no world passes if it was authored with positions of its own. A
        // matching world without levels also ends here, since its list was cleared.
        if (info.archetypeData->levelPositions.empty()) {
            throw ContentReadError(source.string() + ": the entry \"" + info.id +
                                   "\" is no shipped world and lays out no levels");
        }
    }
    // The text made by ConvertConfig is out of date once positions are filled in, so it is
    // serialised again.
    asset.text = Text(config);
    return asset;
}

// Write beside and rename, so a build that stops halfway never leaves half a file.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    // With the error code, a failed query counts as "not there" and leads on to the write instead
    // of throwing.
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        try {
            if (ReadTextFile(path) == text) {
                return false;
            }
        } catch (const ContentReadError&) {
            // Unreadable: written anew below.
        }
    }
    std::filesystem::create_directories(path.parent_path());
    const auto temporary = path.string() + ".tmp";
    {
        // Binary mode keeps "\n" from being translated on Windows. The enclosing block closes the
        // stream before the rename, which Windows would otherwise refuse.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings a late write error, such as a full disk, to light while the old
        // file is still in place.
        if (!out.flush()) {
            throw ContentReadError("cannot write " + temporary);
        }
    }
    // The temporary file lies in the same folder, so this is a rename within one file system, and
    // it replaces an existing file.
    std::filesystem::rename(temporary, path);
    return true;
}

}  // namespace

std::vector<GeneratedAsset> BuildAssets(const ContentLayout& layout, const ContentSet& content) {
    std::vector<GeneratedAsset> files;

    files.push_back(Config("AppConfigConfig", Text(AppConfigConfig{content.appConfig})));
    // The catalogue's fallback when the asset above holds none.
    files.push_back({"text/app-config.xml", ReadTextFile(layout.AppConfig()), "app-config", "TextAsset"});

    GridsConfig grids;
    for (const auto& [key, grid] : content.grids) {
        grids.Grids.push_back({key, grid});
    }
    files.push_back(Config("GridsConfig", Text(grids)));

    QuestionConfig questions;
    int id = 0;
    for (const auto& question : content.questions) {
        // Numbering works on a copy, so the questions of the content set keep their own Id. The
        // counter is raised before use: the first question gets 1, the third gets 3.
        auto numbered = std::make_shared<Question>(*question);
        numbered->Id = ++id;
        questions.questionDatas.push_back(std::move(numbered));
    }
    files.push_back(Config("QuestionConfig", Text(questions)));

    // Each language XML ships as a text asset under its language's name, and the tables the
    // game reads are prepared from it by the configuration's own authoring step.
    std::vector<LocalizationConfig::LocalizationSettings> languages;
    // Holds the XML texts under the same names that the language settings carry, because the
    // callback given to ParseData looks them up by name.
    std::map<std::string, std::string> languageFiles;
    for (const auto& file : FilesOf(layout.Localization(), {".xml"})) {
        const std::string name = file.stem().string();
        // The stem alone decides the language: "French.xml" is looked up as "French".
        const auto language = ParseSystemLanguage(name);
        if (!language) {
            throw ContentReadError(file.string() +
                                   ": the file name must be a language name, such as French.xml");
        }
        languageFiles[name] = ReadTextFile(file);
        files.push_back(
            {std::filesystem::path("text") / file.filename(), languageFiles[name], name, "TextAsset"});
        languages.push_back({*language, name});
    }
    LocalizationConfig localization(std::move(languages));
    // This has to run before the record is serialised below, or the asset would lack the prepared
    // tables.
    ReadingFrom(layout.Localization(), [&] {
        localization.ParseData([&](const std::string& key) { return languageFiles.at(key); });
    });
    files.push_back(Config("LocalizationConfig", Text(localization)));

    files.push_back(ConvertConfig<RateAppConfig>(layout, "RateAppConfig"));
    files.push_back(ConvertConfig<GameplayConfig>(layout, "GameplayConfig"));
    files.push_back(ConvertConfig<GameStateConfig>(layout, "GameStateConfig"));
    files.push_back(ConvertConfig<MapViewPixelConfig>(layout, "MapViewPixelConfig"));
    files.push_back(ConvertConfig<MapCameraConfig>(layout, "MapCameraConfig"));
    files.push_back(BuildWorldsViewConfig(layout, content));
    // Without shop content neither ShopConfig nor any shop item is generated; entries already in
    // the index stay.
    if (content.shop) {
        files.push_back(ConvertConfig<ShopConfig>(layout, "ShopConfig"));
        for (const auto& item : content.shop->items) {
            files.push_back(ConvertShopItem(layout, item));
        }
    }
    return files;
}

int WriteAssets(const std::filesystem::path& assetsRoot, const std::vector<GeneratedAsset>& assets) {
    int written = 0;
    for (const auto& asset : assets) {
        written += WriteIfChanged(assetsRoot / asset.relative, asset.text) ? 1 : 0;
    }
    const auto indexPath = assetsRoot / "catalog.json";
    // Starting from an empty object lets the first run create the index.
    JsonValue index = JsonValue::object();
    std::error_code error;
    if (std::filesystem::exists(indexPath, error)) {
        try {
            index = Json::Parse(ReadTextFile(indexPath));
        } catch (const std::exception& e) {
            // A broken index stops the run. Starting afresh would lose the entries that other
            // assets have in it.
            throw ContentReadError(indexPath.string() + ": " + e.what());
        }
    }
    if (!index.is_object()) {
        throw ContentReadError(indexPath.string() + ": the index is not a JSON object");
    }
    // Only the "assets" member is replaced when it is missing or no array; other top-level members
    // are kept.
    if (!index.contains("assets") || !index["assets"].is_array()) {
        index["assets"] = JsonValue::array();
    }
    auto& entries = index["assets"];
    for (const auto& asset : assets) {
        JsonValue entry = JsonValue::object();
        entry["key"] = asset.key;
        entry["type"] = asset.type;
        // The generic form uses forward slashes on Windows too, so the index comes out the same on
        // each platform.
        entry["file"] = asset.relative.generic_string();
        entry["labels"] = JsonValue::array();
        // An entry of the same key but another type is a different asset. A match is replaced
        // where it stands, which keeps the order and lets an unchanged run produce the same text.
        // The replacement is whole, so labels added to such an entry by hand are emptied.
        auto same = std::find_if(entries.begin(), entries.end(), [&](const JsonValue& e) {
            return e.is_object() && e.value("key", "") == asset.key && e.value("type", "") == asset.type;
        });
        if (same != entries.end()) {
            *same = std::move(entry);
        } else {
            entries.push_back(std::move(entry));
        }
    }
    // The index goes last, so the files it newly names are already on disk.
    written += WriteIfChanged(indexPath, Json::Dump(index, true, 2) + "\n") ? 1 : 0;
    return written;
}

}  // namespace Vexo::Authoring
