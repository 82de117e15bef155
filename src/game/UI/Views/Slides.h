#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/Disposables/IDisposable.h"
#include "game/Framework/Pooling/IInitable.h"
#include "game/Gameplay/Views/IRulesPopupView.h"

namespace Vexo {

// The slides of the rules and their two buttons. A show covers one range (all slides, or
// those of one step); each change of slide plays the old slide out and the new one in, and
// the buttons take no click until that has played. Next on the last slide of the range
// raises OnLastSlideClick.
class Slides final : public Engine::TemplateComponent<Slides, Engine::Component>,
                     public IInitable,
                     public IDisposable {
public:
    static constexpr std::string_view Name = "Slides";
    using ShowMode = SlidesShowMode;

    std::vector<Engine::Ref<Engine::SceneObject>> slides;
    Engine::Ref<Engine::SceneObject> firstSlideStep1;
    Engine::Ref<Engine::SceneObject> lastSlideStep1;
    Engine::Ref<Engine::SceneObject> firstSlideStep2;
    Engine::Ref<Engine::SceneObject> lastSlideStep2;
    Engine::Ref<Engine::Button> prev;
    Engine::Ref<Engine::Button> next;
    Engine::Ref<Engine::Text> nextButtonText;
    int previousSlide = -1;
    int currentSlide = 0;
    ShowMode showMode = ShowMode::All;
    // Labels of next; a template that gives stringNext gives stringQuit too, else both come
    // from the language file.
    std::string stringNext;
    std::string stringQuit;

    Engine::Event<> OnLastSlideClick;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(Slides, slides, firstSlideStep1, lastSlideStep1, firstSlideStep2,
                                 lastSlideStep2, prev, next, nextButtonText),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(Slides, stringNext, stringQuit));
    }

    Slides() = default;
    Slides(const Slides& other);

    void Init() override;
    void Dispose() override;

    void Show(ShowMode mode);
    void ActivateSlide(int index);
    void PrevSlide();
    void NextSlide();

    int IndexOfFirstSlide() const;
    int IndexOfLastSlide() const;

private:
    int IndexOf(const Engine::Ref<Engine::SceneObject>& slide) const;
    void SetButtonsInteractable(bool value);

    Engine::Event<>::Subscription prevClick_ = 0;
    Engine::Event<>::Subscription nextClick_ = 0;
};

}  // namespace Vexo
