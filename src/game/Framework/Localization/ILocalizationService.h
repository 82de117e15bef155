#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "game/Framework/Localization/SystemLanguage.h"

namespace Vexo {

// Where screens get their texts, by upper-snake-case key ("STEP1_GOOD_ANSWER").
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    // Makes `language` current with its table from the configuration; fails, changing nothing,
    // when the configuration has no table for it.
    virtual Task<void> SetLanguageAsync(SystemLanguage language) = 0;
    // Whether a language is set and its table holds `key`. Never logs.
    virtual bool HasText(std::string_view key) const = 0;
    // The text of `key`. A key the table lacks is logged and answered as itself, so the screen
    // shows the key; before any language is set this throws.
    virtual std::string GetText(std::string_view key) const = 0;
};

}  // namespace Vexo
