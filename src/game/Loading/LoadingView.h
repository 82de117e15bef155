#pragma once

#include <string>
#include <tuple>

#include "engine/async/Progress.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// The loading screen's view: the logo and the loading bar. It is the start-up's progress sink:
// each report becomes the bar's fill, from 0 (empty) to 1 (full).
class LoadingView final : public Engine::TemplateComponent<LoadingView, View>, public IProgress<float> {
public:
    static constexpr std::string_view Name = "LoadingView";

    // The bar's fill, stretched from the left edge of its parent to the value.
    Engine::Ref<Engine::RectTransform> barFill;
    // Where a start-up failure is told to the player; hidden until then.
    Engine::Ref<Engine::Text> message;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(LoadingView, barFill),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(LoadingView, message));
    }

    LoadingView() = default;
    LoadingView(const LoadingView& other)
        : Engine::TemplateComponent<LoadingView, View>(other),
          IProgress<float>(),
          barFill(other.barFill),
          message(other.message) {}

    void Report(float value) override;
    float Value() const { return value_; }

    void ShowMessage(const std::string& text);

private:
    float value_ = 0.0f;
};

}  // namespace Vexo
