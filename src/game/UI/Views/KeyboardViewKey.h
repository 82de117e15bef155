#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world2d/ParticleSystem.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

// One key of the on-screen keyboard, named by its label's letter. Its state shows as a face
// sprite and a scale effect, and each state is held for its own time before the operation
// that set it ends.
class KeyboardViewKey final : public Engine::TemplateComponent<KeyboardViewKey> {
public:
    static constexpr std::string_view Name = "KeyboardViewKey";

    enum class State { Idle = 0, Correct = 1, Incorrect = 2, Disabled = 3, BlownUp = 4 };

    // How long each state is held, in milliseconds.
    static int HoldMilliseconds(State state);

    Engine::Ref<Engine::Text> keyText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    std::shared_ptr<Engine::Sprite> spriteBlownUpA;
    std::shared_ptr<Engine::Sprite> spriteBlownUpB;
    Engine::Ref<Engine::ParticleSystem> psBlowUp;

    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(KeyboardViewKey, keyText, button, image),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(KeyboardViewKey, spriteBlownUpA, spriteBlownUpB, psBlowUp));
    }

    using SpriteForState = std::function<std::shared_ptr<Engine::Sprite>(State)>;

    void Init(SpriteForState getSpriteForState) { *getSpriteForState_ = std::move(getSpriteForState); }

    State CurrentState() const { return *state_; }
    void SetCurrentState(State state);
    // The letter of the key.
    std::string Letter() const;
    bool UseBlowUpAnimation() const { return *useBlowUpAnimation_; }

    Task<void> SetToIdle(CancellationToken token = {});
    Task<void> CheckAnswer(std::string userAnswer, std::string correctAnswer, CancellationToken token = {});
    Task<void> SetDisabled(std::vector<std::string> collection, CancellationToken token = {});
    Task<void> SetDisabledAllExcept(std::vector<std::string> collection, CancellationToken token = {});
    // A missing collection changes nothing.
    Task<void> SetBlownUp(std::optional<std::vector<std::string>> collection, bool withAnimation,
                          CancellationToken token = {});
    Task<std::string> OnClickAsync(CancellationToken token);

    KeyboardViewKey() = default;
    KeyboardViewKey(const KeyboardViewKey&) = default;

protected:
    void OnDestroy() override;

private:
    Task<void> Hold(State state, CancellationToken token);
    void ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite);

    Uncopied<SpriteForState> getSpriteForState_;
    Uncopied<State> state_;
    Uncopied<bool> useBlowUpAnimation_;
};

}  // namespace Vexo
