/*
 * Holds the text table of one language and answers lookups from it. SetLanguageAsync must complete
 * once before GetText may be called; later calls swap in another table.
 */
#include "game/Framework/Localization/LocalizationService.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Localization/LocalizationConfig.h"
#include "game/Framework/Services.h"

namespace Vexo {

LocalizationService::LocalizationService() = default;

LocalizationService::LocalizationService(std::shared_ptr<IConfigProvider> configProvider)
    : configProvider_(std::move(configProvider)) {}

Task<void> LocalizationService::SetLanguageAsync(SystemLanguage language) {
    if (!configProvider_) configProvider_ = Services::GetService<IConfigProvider>();
    const std::shared_ptr<LocalizationConfig> config =
        co_await configProvider_->LoadConfigAsync<LocalizationConfig>();
    if (!config) throw std::runtime_error(fmt::format("[{}] LocalizationConfig is not available", ClassName));
    // A new set of tables owned by this call, so one can be moved out below without touching the
    // config.
    auto tables = config->GetSupportedLanguages();
    const auto found = tables.find(language);
    if (found == tables.end()) {
        throw std::runtime_error(fmt::format("[{}] File for language {} is not provided by the config!",
                                             ClassName, ToString(language)));
    }
    // Reached only after every check has passed, and with no suspension between the two
    // assignments, so language and table change together.
    currentLanguage_ = language;
    strings_ = std::move(found->second);
}

bool LocalizationService::HasText(std::string_view key) const {
    // Answers false before a language is set, where GetText would throw. The table's transparent
    // comparison lets find take the string_view without building a string.
    return currentLanguage_ != SystemLanguage::Unknown && strings_ && strings_->find(key) != strings_->end();
}

std::string LocalizationService::GetText(std::string_view key) const {
    if (currentLanguage_ == SystemLanguage::Unknown || !strings_)
        throw std::logic_error("[LocalizationService] Current language is not set.");
    if (const auto found = strings_->find(key); found != strings_->end()) return found->second;
    Debug::LogError("[LocalizationService] Key '" + std::string(key) + "' is not found.");
    return std::string(key);
}

}  // namespace Vexo
