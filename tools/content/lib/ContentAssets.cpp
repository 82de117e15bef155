#include "content/lib/ContentAssets.h"

#include <algorithm>
#include <fstream>

#include "engine/data/Json.h"

namespace Vexo::Authoring {

namespace {

using Engine::JsonStyle;
using Engine::JsonValue;
namespace Json = Engine::Json;

std::string Text(const JsonValue& value) {
    return Json::Dump(value, true, 4) + "\n";
}

// An authored configuration goes through as it is, once it has been read as JSON.
GeneratedAsset Config(const std::string& name, std::string text) {
    return {std::filesystem::path("configs") / (name + ".json"), std::move(text), name, name};
}

GeneratedAsset CopyConfig(const ContentLayout& layout, const char* name) {
    const auto source = layout.Configs() / (std::string(name) + ".json");
    try {
        return Config(name, Text(Json::Parse(ReadTextFile(source))));
    } catch (const ContentReadError&) {
        throw;
    } catch (const std::exception& e) {
        throw ContentReadError(source.string() + ": " + e.what());
    }
}

// Write beside and rename, so a build that stops halfway never leaves half a file.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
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
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            throw ContentReadError("cannot write " + temporary);
        }
    }
    std::filesystem::rename(temporary, path);
    return true;
}

}  // namespace

std::vector<GeneratedAsset> BuildAssets(const ContentLayout& layout, const ContentSet& content) {
    std::vector<GeneratedAsset> files;

    JsonValue appConfig = JsonValue::object();
    appConfig["appConfig"] = content.appConfig ? Json::ToJson(*content.appConfig, JsonStyle::Field) : JsonValue();
    files.push_back(Config("AppConfigConfig", Text(appConfig)));
    // The catalogue's fallback when the asset above holds none.
    files.push_back({"text/app-config.xml", ReadTextFile(layout.AppConfig()), "app-config", "TextAsset"});

    JsonValue grids = JsonValue::object();
    grids["Grids"] = JsonValue::array();
    for (const auto& [key, grid] : content.grids) {
        JsonValue entry = JsonValue::object();
        entry["Id"] = key;
        entry["Grid"] = Json::ToJson(*grid, JsonStyle::Field);
        grids["Grids"].push_back(std::move(entry));
    }
    files.push_back(Config("GridsConfig", Text(grids)));

    JsonValue questions = JsonValue::object();
    questions["questionDatas"] = JsonValue::array();
    int id = 0;
    for (const auto& question : content.questions) {
        Question numbered = *question;
        numbered.Id = ++id;
        questions["questionDatas"].push_back(Json::ToJson(numbered, JsonStyle::Field));
    }
    files.push_back(Config("QuestionConfig", Text(questions)));

    files.push_back(CopyConfig(layout, "GameplayConfig"));
    files.push_back(CopyConfig(layout, "GameStateConfig"));
    return files;
}

int WriteAssets(const std::filesystem::path& assetsRoot, const std::vector<GeneratedAsset>& assets) {
    int written = 0;
    for (const auto& asset : assets) {
        written += WriteIfChanged(assetsRoot / asset.relative, asset.text) ? 1 : 0;
    }
    const auto indexPath = assetsRoot / "catalog.json";
    JsonValue index = JsonValue::object();
    std::error_code error;
    if (std::filesystem::exists(indexPath, error)) {
        try {
            index = Json::Parse(ReadTextFile(indexPath));
        } catch (const std::exception& e) {
            throw ContentReadError(indexPath.string() + ": " + e.what());
        }
    }
    if (!index.is_object()) {
        throw ContentReadError(indexPath.string() + ": the index is not a JSON object");
    }
    if (!index.contains("assets") || !index["assets"].is_array()) {
        index["assets"] = JsonValue::array();
    }
    auto& entries = index["assets"];
    for (const auto& asset : assets) {
        JsonValue entry = JsonValue::object();
        entry["key"] = asset.key;
        entry["type"] = asset.type;
        entry["file"] = asset.relative.generic_string();
        entry["labels"] = JsonValue::array();
        auto same = std::find_if(entries.begin(), entries.end(), [&](const JsonValue& e) {
            return e.is_object() && e.value("key", "") == asset.key && e.value("type", "") == asset.type;
        });
        if (same != entries.end()) {
            *same = std::move(entry);
        } else {
            entries.push_back(std::move(entry));
        }
    }
    written += WriteIfChanged(indexPath, Json::Dump(index, true, 2) + "\n") ? 1 : 0;
    return written;
}

}  // namespace Vexo::Authoring
