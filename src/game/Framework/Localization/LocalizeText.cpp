/*
 * Fills a text component with the localised text of a key, either from Awake or on an explicit
 * Localize call, and logs a missing component or a failed lookup instead of letting it escape.
 */
#include "game/Framework/Localization/LocalizeText.h"

#include "engine/scene/SceneObject.h"
#include "game/Debug.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"

namespace Vexo {

void LocalizeText::Awake() {
    if (!textComponent) textComponent = GetComponent<Engine::Text>();
    if (autoApply) Localize(fieldKey);
}

void LocalizeText::Localize(std::string_view key) {
    // Localize is public, so it may run before Awake has filled the reference.
    if (!textComponent) textComponent = GetComponent<Engine::Text>();
    Engine::Text* text = textComponent.Get();
    if (text == nullptr) {
        Debug::LogError("[LocalizeText] No text component to show '" + std::string(key) + "' in");
        return;
    }
    try {
        text->SetText(Services::GetService<ILocalizationService>()->GetText(key));
    } catch (const std::exception& error) {
        // A screen without its texts still opens; the reason is in the log.
        Debug::LogException(error);
    }
}

}  // namespace Vexo
