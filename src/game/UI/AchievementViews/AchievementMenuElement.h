/*
 * A list row whose texts and mark are set separately, through references that the template fills
 * in.
 */
#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vexo {

struct Achievement;

// One row of the achievements list: the title, the condition and the achieved mark.
class AchievementMenuElement final : public Engine::TemplateComponent<AchievementMenuElement> {
public:
    static constexpr std::string_view Name = "AchievementMenuElement";

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Image> mark;

    // The fields are optional, so any of these references can be empty and the setters check them.
    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(AchievementMenuElement, title, description, mark);
    }

    // Sets the texts only; the mark depends on the saved game state, which an Achievement alone
    // does not give.
    void SetData(const Achievement& achievement);
    void SetMarkSprite(std::shared_ptr<Engine::Sprite> sprite);

    AchievementMenuElement() = default;
    AchievementMenuElement(const AchievementMenuElement&) = default;
};

}  // namespace Vexo
