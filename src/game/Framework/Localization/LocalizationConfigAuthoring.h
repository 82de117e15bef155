#pragma once

#include <string>
#include <vector>

#include "game/Framework/Localization/LocalizationConfig.h"

namespace Vexo {

// One language XML file as the content tool has it.
struct LanguageSource {
    SystemLanguage language = SystemLanguage::Unknown;
    // The catalogue key under which the tool ships the XML text asset ("localization/French").
    std::string file;
    // The file's whole text.
    std::string xml;
};

// The authoring step of the content tool: the LocalizationConfig asset that the language files
// become, one configured language per source in the given order, each with its prepared table.
// Throws LocalizationXmlError (naming the file) for a file that cannot be prepared, and
// std::invalid_argument for a language given twice or Unknown.
LocalizationConfig AuthorLocalizationConfig(const std::vector<LanguageSource>& sources);

}  // namespace Vexo
