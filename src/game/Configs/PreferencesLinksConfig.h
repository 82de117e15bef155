#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// The web pages the preferences open: the game's FAQ and its credits.
struct PreferencesLinksConfig {
    std::string faqUrl;
    std::string creditsUrl;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("faqUrl", &PreferencesLinksConfig::faqUrl),
                               Engine::Field("creditsUrl", &PreferencesLinksConfig::creditsUrl));
    }
};

}  // namespace Vexo
