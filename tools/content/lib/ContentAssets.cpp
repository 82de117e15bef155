#include "content/lib/ContentAssets.h"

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
AssetFile CopyConfig(const ContentLayout& layout, const char* name) {
    const auto source = layout.Configs() / (std::string(name) + ".json");
    try {
        return {std::filesystem::path("configs") / (std::string(name) + ".json"),
                Text(Json::Parse(ReadTextFile(source)))};
    } catch (const ContentReadError&) {
        throw;
    } catch (const std::exception& e) {
        throw ContentReadError(source.string() + ": " + e.what());
    }
}

}  // namespace

std::vector<AssetFile> BuildAssets(const ContentLayout& layout, const ContentSet& content) {
    std::vector<AssetFile> files;

    JsonValue appConfig = JsonValue::object();
    appConfig["appConfig"] = content.appConfig ? Json::ToJson(*content.appConfig, JsonStyle::Field) : JsonValue();
    files.push_back({"configs/AppConfigConfig.json", Text(appConfig)});
    files.push_back({"text/app-config.xml", ReadTextFile(layout.AppConfig())});

    JsonValue grids = JsonValue::object();
    grids["Grids"] = JsonValue::array();
    for (const auto& [key, grid] : content.grids) {
        JsonValue entry = JsonValue::object();
        entry["Id"] = key;
        entry["Grid"] = Json::ToJson(*grid, JsonStyle::Field);
        grids["Grids"].push_back(std::move(entry));
    }
    files.push_back({"configs/GridsConfig.json", Text(grids)});

    JsonValue questions = JsonValue::object();
    questions["questionDatas"] = JsonValue::array();
    int id = 0;
    for (const auto& question : content.questions) {
        Question numbered = *question;
        numbered.Id = ++id;
        questions["questionDatas"].push_back(Json::ToJson(numbered, JsonStyle::Field));
    }
    files.push_back({"configs/QuestionConfig.json", Text(questions)});

    files.push_back(CopyConfig(layout, "GameplayConfig"));
    files.push_back(CopyConfig(layout, "GameStateConfig"));
    return files;
}

int WriteAssets(const std::filesystem::path& assetsRoot, const std::vector<AssetFile>& files) {
    int written = 0;
    for (const auto& file : files) {
        const auto path = assetsRoot / file.relative;
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            try {
                if (ReadTextFile(path) == file.text) {
                    continue;
                }
            } catch (const ContentReadError&) {
                // Unreadable: write it anew.
            }
        }
        std::filesystem::create_directories(path.parent_path());
        // Write beside and rename, so a build that stops halfway never leaves half a file.
        const auto temporary = path.string() + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << file.text;
            if (!out.flush()) {
                throw ContentReadError("cannot write " + temporary);
            }
        }
        std::filesystem::rename(temporary, path);
        ++written;
    }
    return written;
}

}  // namespace Vexo::Authoring
