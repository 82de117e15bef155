#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Backend/Endpoints/Rating/RatingData.h"

namespace Vexo {

// One friend's slot of the ranking panel: the friend's picture, the medal of the position and
// a label with the name over the score. The name and the picture come from Facebook.
class RankAvatar final : public Engine::TemplateComponent<RankAvatar> {
public:
    static constexpr std::string_view Name = "RankAvatar";

    Engine::Ref<Engine::Image> avatar;
    // Medal j is the medal of position j + 1.
    std::vector<Engine::Ref<Engine::SceneObject>> medals;
    Engine::Ref<Engine::Text> text;

    static auto TemplateFields() { return VEXO_OPTIONAL_TEMPLATE_FIELDS(RankAvatar, avatar, medals, text); }

    // Fills the slot for the friend at `rankPosition`: the medal at once, then the name and
    // the picture, asked together. Completes when both have arrived.
    Task<void> AssignAsync(int rankPosition, RatingEntry ratingData, CancellationToken token);
    void ApplyMedals(int rankPosition);
    // The friend's name over the score as received; an empty or missing name empties the label.
    Task<void> ApplyText(RatingEntry ratingData, CancellationToken token);
    // The friend's picture; a missing one leaves the slot without a picture.
    Task<void> ApplyPicture(std::string id, CancellationToken token);

    // A picture, and a label longer than one character.
    bool IsReadyToDisplay() const;

    RankAvatar() = default;
    RankAvatar(const RankAvatar&) = default;

private:
    static Task<void> ApplyTextAsync(Engine::Ref<RankAvatar> self, RatingEntry ratingData,
                                     CancellationToken token);
    static Task<void> ApplyPictureAsync(Engine::Ref<RankAvatar> self, std::string id,
                                        CancellationToken token);
};

}  // namespace Vexo
