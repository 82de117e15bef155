#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "engine/input/KeyboardInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/Button.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IKeyboardView.h"
#include "game/UI/Views/KeyboardViewKey.h"

namespace Vexo {

// The on-screen letter keyboard with its cancel, submit and skip buttons. While it waits for
// a key, a letter of the physical keyboard is a tap on the key of that letter, Backspace a
// tap on cancel and Return a tap on submit (when submit shows).
class KeyboardView final : public Engine::TemplateComponent<KeyboardView, View>, public IKeyboardView {
public:
    static constexpr std::string_view Name = IKeyboardView::Name;

    // The face of the keys in one state.
    struct StateSprite {
        KeyboardViewKey::State state = KeyboardViewKey::State::Idle;
        std::shared_ptr<Engine::Sprite> sprite;
    };

    std::vector<Engine::Ref<KeyboardViewKey>> keys;
    std::vector<StateSprite> keySprites;
    Engine::Ref<Engine::SceneObject> groupControlButtons;
    Engine::Ref<Engine::Button> cancel;
    Engine::Ref<Engine::Button> submit;
    Engine::Ref<Engine::Button> skip;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(KeyboardView, keys, groupControlButtons, cancel, submit, skip),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(KeyboardView, keySprites));
    }

    void Init() override;

    void SetControlButtonsVisible(bool visible) override;
    void SetSubmitButtonVisible(bool visible) override;
    Task<std::string> OnKeyDownAsync(CancellationToken token) override;
    Task<void> OnCancelAsync(CancellationToken token) override;
    Task<int> OnSubmit(CancellationToken token) override;
    Task<void> SetToIdle(CancellationToken token) override;
    Task<void> ShowAnswer(std::string userAnswer, std::string correctAnswer,
                          CancellationToken token) override;
    Task<void> SetDisabled(std::vector<std::string> symbols, CancellationToken token) override;
    Task<void> SetDisabledAllExcept(std::vector<std::string> symbols, CancellationToken token) override;
    Task<void> SetBlownUpWithoutAnimation(std::vector<std::string> symbols, CancellationToken token) override;
    Task<void> SetBlownUp(std::vector<std::string> symbols, CancellationToken token) override;

    // The key of a letter, or none.
    KeyboardViewKey* KeyOf(std::string_view letter) const;
    // The keyboard the waits listen to; the main one unless a test gives another.
    void SetPhysicalKeyboard(Engine::KeyboardInput* keyboard) { *physical_ = keyboard; }

    KeyboardView() = default;
    KeyboardView(const KeyboardView&) = default;

private:
    Engine::KeyboardInput& Physical() const;
    std::shared_ptr<Engine::Sprite> SpriteOf(KeyboardViewKey::State state) const;
    template <class Run>
    Task<void> OnEveryKey(Run run);

    Uncopied<Engine::KeyboardInput*> physical_;
};

}  // namespace Vexo

namespace Vexo::Engine {

// {"state": 0..4, "sprite": {"asset": "key"}}
template <>
struct TemplateValue<KeyboardView::StateSprite> {
    static KeyboardView::StateSprite Read(const TemplateJson& json, const TemplateReadContext& context,
                                          std::string_view field) {
        if (!json.is_object() || !json.contains("state") || !json.contains("sprite"))
            context.Fail(field, "must be {\"state\": n, \"sprite\": {\"asset\": key}}, not " + json.dump());
        KeyboardView::StateSprite entry;
        entry.state = TemplateValue<KeyboardViewKey::State>::Read(json["state"], context, field);
        entry.sprite = TemplateValue<std::shared_ptr<Sprite>>::Read(json["sprite"], context, field);
        return entry;
    }
};

}  // namespace Vexo::Engine
