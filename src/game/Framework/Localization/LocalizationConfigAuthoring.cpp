/*
 * Builds a config from in-memory language sources: it checks the languages first, then lets the
 * config's own ParseData prepare the tables, with a callback that supplies the XML from the
 * sources instead of the asset catalogue.
 */
#include "game/Framework/Localization/LocalizationConfigAuthoring.h"

#include <set>
#include <stdexcept>

#include "game/Framework/Localization/LocalizationXmlParser.h"

namespace Vexo {

LocalizationConfig AuthorLocalizationConfig(const std::vector<LanguageSource>& sources) {
    std::vector<LocalizationConfig::LocalizationSettings> settings;
    std::set<SystemLanguage> languages;
    for (const auto& source : sources) {
        if (source.language == SystemLanguage::Unknown)
            throw std::invalid_argument("the language file " + source.file + " names no language");
        if (!languages.insert(source.language).second)
            throw std::invalid_argument("the language " + ToString(source.language) + " is given twice");
        settings.push_back({source.language, source.file});
    }
    LocalizationConfig config(std::move(settings));
    // The config asks only for files copied from these same sources, so the search finds a match
    // and the final throw is not reached.
    config.ParseData([&sources](const std::string& file) -> std::string {
        for (const auto& source : sources) {
            if (source.file == file) return source.xml;
        }
        throw std::invalid_argument("no text for " + file);
    });
    return config;
}

}  // namespace Vexo
