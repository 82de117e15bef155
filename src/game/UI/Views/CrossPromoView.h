#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// The cross-promotion popup: the offer's picture and text from the downloaded package, the
// button that opens the promoted link and the close button. The loader shows until the
// picture is in; a picture that never comes leaves it shown.
class CrossPromoView final : public Engine::TemplateComponent<CrossPromoView, View> {
public:
    static constexpr std::string_view Name = "CrossPromoView";

    Engine::Ref<Engine::SceneObject> loader;
    Engine::Ref<Engine::Image> promoImage;
    Engine::Ref<Engine::Text> promoText;
    Engine::Ref<Engine::Button> promoButton;
    Engine::Ref<Engine::Button> close;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(CrossPromoView, promoImage, promoText, promoButton, close),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(CrossPromoView, loader));
    }

    CrossPromoView() = default;
    CrossPromoView(const CrossPromoView&) = default;

    void Init() override;
    void Dispose() override;
    // Shows the current offer's text, then its picture once loaded.
    Task<void> UpdateView();
    Task<void> OnPromoAsync(CancellationToken token);
    Task<void> OnCloseAsync(CancellationToken token);
};

}  // namespace Vexo
