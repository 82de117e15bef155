/*
 * Turns language XML files into stored key and text entries, and turns those entries into lookup
 * tables on request. The asynchronous ParseData only gathers the file texts and then hands them to
 * the synchronous one, which does all the parsing. GetSupportedLanguages reads just the prepared
 * entries, so it reflects the last successful ParseData or the loaded asset.
 */
#include "game/Framework/Localization/LocalizationConfig.h"

#include <stdexcept>

#include "engine/assets/AssetCatalog.h"
#include "game/Framework/Localization/LocalizationXmlParser.h"

namespace Vexo {

std::map<SystemLanguage, LocalizationConfig::Table> LocalizationConfig::GetSupportedLanguages() const {
    std::map<SystemLanguage, Table> tables;
    for (const auto& data : parsedSupportedLanguagesData_) {
        Table table;
        for (const auto& entry : data.entries) {
            // emplace keeps the first entry and answers false for a repeated key, which is how
            // duplicates are noticed.
            if (!table.emplace(entry.key, entry.value).second)
                throw std::runtime_error("[LocalizationConfig] The key '" + entry.key +
                                         "' is given twice for " + ToString(data.language));
        }
        if (!tables.emplace(data.language, std::move(table)).second)
            throw std::runtime_error("[LocalizationConfig] The language " + ToString(data.language) +
                                     " is prepared twice");
    }
    return tables;
}

std::map<SystemLanguage, std::string> LocalizationConfig::GetSupportedLanguagesRaw() const {
    std::map<SystemLanguage, std::string> files;
    // Unlike the prepared tables, a repeated language is not an error here: the first file stays.
    for (const auto& settings : supportedLanguages_) files.emplace(settings.language, settings.file);
    return files;
}

void LocalizationConfig::ParseData(const std::function<std::string(const std::string& file)>& readFile) {
    // Collected in a local list and moved into the member only at the end, so an exception halfway
    // leaves the old tables whole.
    std::vector<ParsedData> parsed;
    parsed.reserve(supportedLanguages_.size());
    for (const auto& settings : supportedLanguages_) {
        ParsedData data;
        data.language = settings.language;
        std::vector<std::pair<std::string, std::string>> texts;
        try {
            texts = LocalizationXmlParser::Parse(readFile(settings.file));
        } catch (const LocalizationXmlError& error) {
            // Rethrown with the file name in front, since the parser is given only the text. Other
            // exceptions pass through unchanged.
            throw LocalizationXmlError(settings.file + ": " + error.what());
        }
        for (auto& [key, value] : texts) data.entries.push_back({std::move(key), std::move(value)});
        parsed.push_back(std::move(data));
    }
    parsedSupportedLanguagesData_ = std::move(parsed);
}

Task<void> LocalizationConfig::ParseData() {
    std::map<std::string, std::string> texts;
    for (const auto& settings : supportedLanguages_) {
        auto handle = Engine::Assets::Catalog().LoadAssetAsync<Engine::TextAsset>(settings.file);
        // Held back so that the handle is released on success and failure alike before the error
        // goes on.
        std::exception_ptr failure;
        try {
            const auto asset = co_await handle.Task();
            texts[settings.file] = asset ? asset->text : std::string();
        } catch (...) {
            failure = std::current_exception();
        }
        handle.Release();
        if (failure) std::rethrow_exception(failure);
    }
    // The same language list is walked again, so at() finds every file.
    ParseData([&texts](const std::string& file) { return texts.at(file); });
}

}  // namespace Vexo
