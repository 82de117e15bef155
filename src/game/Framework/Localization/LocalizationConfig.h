#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/Task.h"
#include "engine/data/Fields.h"
#include "game/Framework/Localization/SystemLanguage.h"

namespace Vexo {

// The configuration asset of the game's texts. The authored part names, per language, the
// language XML file (a text asset of the catalogue); the prepared part holds the tables that
// the authoring step made from those files, which is all the running game reads.
class LocalizationConfig {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    struct LocalizationSettings {
        SystemLanguage language = SystemLanguage::Unknown;
        // The catalogue key of the language XML text asset.
        std::string file;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("language", &LocalizationSettings::language),
                                   Engine::Field("file", &LocalizationSettings::file));
        }
    };

    struct ParsedData {
        struct Entry {
            std::string key;
            std::string value;

            static constexpr auto Fields() {
                return std::make_tuple(Engine::Field("key", &Entry::key),
                                       Engine::Field("value", &Entry::value));
            }
        };

        SystemLanguage language = SystemLanguage::Unknown;
        std::vector<Entry> entries;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("language", &ParsedData::language),
                                   Engine::Field("entries", &ParsedData::entries));
        }
    };

    LocalizationConfig() = default;
    explicit LocalizationConfig(std::vector<LocalizationSettings> languages)
        : supportedLanguages_(std::move(languages)) {}

    // Each prepared language to a new table of its texts, built on every call. A language
    // prepared twice, or a key given twice in one table, throws std::runtime_error.
    std::map<SystemLanguage, Table> GetSupportedLanguages() const;
    // Each configured language to the catalogue key of its XML file.
    std::map<SystemLanguage, std::string> GetSupportedLanguagesRaw() const;

    // The authoring step: reads every configured language XML (through `readFile`, given the
    // entry's `file`) with LocalizationXmlParser and replaces the prepared tables, one per
    // language in the configured order, keys in file order. A file that does not parse throws
    // and leaves the prepared tables as they were.
    void ParseData(const std::function<std::string(const std::string& file)>& readFile);
    // The same, reading the files as text assets of the process's asset catalogue.
    Task<void> ParseData();

    const std::vector<LocalizationSettings>& SupportedLanguages() const { return supportedLanguages_; }
    const std::vector<ParsedData>& ParsedSupportedLanguagesData() const {
        return parsedSupportedLanguagesData_;
    }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("supportedLanguages", &LocalizationConfig::supportedLanguages_),
                               Engine::Field("parsedSupportedLanguagesData",
                                             &LocalizationConfig::parsedSupportedLanguagesData_));
    }

private:
    std::vector<LocalizationSettings> supportedLanguages_;
    std::vector<ParsedData> parsedSupportedLanguagesData_;
};

}  // namespace Vexo
