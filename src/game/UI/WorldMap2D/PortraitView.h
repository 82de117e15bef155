#pragma once

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/scene/Math.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateFields.h"
#include "engine/world2d/SpriteRenderer.h"
#include "game/Framework/View.h"

namespace Vexo {

// A portrait on the map, standing beside a level marker.
class PortraitView : public View {
public:
    static constexpr std::string_view Name = "PortraitView";

    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(PortraitView, portraitRenderer); }

    Engine::Ref<Engine::SpriteRenderer> portraitRenderer;

    // Shows any picture at the size of a 512-pixel one.
    void SetPortraitSprite(std::shared_ptr<Engine::Sprite> sprite512px);
    // Stands beside `levelPosition`, offset to its own side.
    void PlaceNearLevel(Engine::Vector3 levelPosition);
    virtual Engine::Vector3 PositionOffset() const = 0;

    Engine::Vector3 DefaultScale() const { return defaultScale_; }
    void Awake() override;

protected:
    PortraitView() = default;
    PortraitView(const PortraitView& other) : View(other), portraitRenderer(other.portraitRenderer) {}

private:
    Engine::Vector3 defaultScale_ = Engine::Vector3::One();
};

// The player's portrait, left of its level; it shows the player's social picture while the
// player is signed in, else the default picture.
class UserPortraitView final : public Engine::TemplateComponent<UserPortraitView, PortraitView> {
public:
    static constexpr std::string_view Name = "UserPortraitView";

    Engine::Vector3 PositionOffset() const override { return {-0.5f, 0.0f, 0.0f}; }

    void Init() override;
    void Dispose() override;
    // Starts a new picture load.
    void UpdatePortrait();

    UserPortraitView() = default;
    UserPortraitView(const UserPortraitView& other) : TemplateComponent(other) {}

private:
    static Task<void> LoadPortrait(Engine::Ref<UserPortraitView> self, CancellationToken token);

    std::uint64_t loginSubscription_ = 0;
    CancellationSource loads_;
};

// A friend's portrait, right of its level.
class FriendPortraitView final : public Engine::TemplateComponent<FriendPortraitView, PortraitView> {
public:
    static constexpr std::string_view Name = "FriendPortraitView";

    Engine::Vector3 PositionOffset() const override { return {0.5f, 0.0f, 0.0f}; }

    FriendPortraitView() = default;
    FriendPortraitView(const FriendPortraitView& other) : TemplateComponent(other) {}
};

}  // namespace Vexo
