#pragma once

#include <optional>

#include "engine/scene/Math.h"
#include "engine/templates/TemplateFields.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

// On an element that moves and scales when the screen has a special safe area: it shifts by
// `addAnchorPos` (canvas units) and takes the scale `setScale`.
class SafeAreaShift final : public Engine::TemplateComponent<SafeAreaShift> {
public:
    static constexpr std::string_view Name = "SafeAreaShift";

    Engine::Vector2 addAnchorPos;
    float setScale = 1.0f;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(SafeAreaShift, addAnchorPos, setScale);
    }

    // The authored position plus `shift`, at `scale`: enabling it again does not move it twice.
    void Apply(Engine::Vector2 shift, float scale);

    SafeAreaShift() = default;
    SafeAreaShift(const SafeAreaShift&) = default;

protected:
    void OnEnable() override;

private:
    Uncopied<std::optional<Engine::Vector2>> authoredPosition_;
};

}  // namespace Vexo
