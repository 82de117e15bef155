#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Framework/Localization/ILocalizationService.h"

namespace Vexo {

class IConfigProvider;

// The registered ILocalizationService: the table of the current language, taken from the
// LocalizationConfig asset each time a language is set. Lookups are one map search.
class LocalizationService final : public ILocalizationService {
public:
    static constexpr std::string_view ClassName = "LocalizationService";

    // Uses the registered IConfigProvider, fetched when a language is first set.
    LocalizationService();
    explicit LocalizationService(std::shared_ptr<IConfigProvider> configProvider);

    Task<void> SetLanguageAsync(SystemLanguage language) override;
    bool HasText(std::string_view key) const override;
    std::string GetText(std::string_view key) const override;

    SystemLanguage CurrentLanguage() const { return currentLanguage_; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::shared_ptr<IConfigProvider> configProvider_;
    SystemLanguage currentLanguage_ = SystemLanguage::Unknown;
    std::optional<Table> strings_;
};

}  // namespace Vexo
