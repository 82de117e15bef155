/*
 * Fills one ranking slot from two requests to the Facebook service and a medal switch that needs
 * no request. AssignAsync creates both requests before it waits for them together. Each coroutine
 * is static and holds the slot by Ref, looks it up again after its wait and returns quietly if it
 * is gone. IsReadyToDisplay tells from the widgets themselves whether both parts arrived.
 */
#include "game/UI/Views/RankAvatar.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/core/ToText.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Utf.h"
#include "game/Debug.h"
#include "game/Facebook/IFacebookService.h"
#include "game/Framework/Services.h"

namespace Vexo {
namespace {

std::string SpriteText(const std::shared_ptr<Engine::Sprite>& sprite) {
    return sprite ? sprite->Name() : std::string("null");
}

}  // namespace

Task<void> RankAvatar::AssignAsync(int rankPosition, RatingEntry ratingData, CancellationToken token) {
    ApplyMedals(rankPosition);
    // Copied before ratingData is moved into ApplyText on the next line; reading fid after the
    // move could give an empty id.
    const std::string id = ratingData.fid;
    auto name = ApplyText(std::move(ratingData), token);
    auto picture = ApplyPicture(id, token);
    auto both = Async::WhenAll({name, picture});
    co_await both;
}

void RankAvatar::ApplyMedals(int rankPosition) {
    std::string shownList;
    for (std::size_t j = 0; j < medals.size(); ++j) {
        // Positions start at 1 and indexes at 0: position 2 turns on medals[1] and turns the
        // others off, while 0 or a position beyond the list turns all of them off.
        const bool shown = rankPosition == static_cast<int>(j) + 1;
        if (auto* medal = medals[j].Get()) medal->SetActive(shown);
        if (j > 0) shownList += "; ";
        shownList += fmt::format("({}:{})", j, Engine::ToText(shown));
    }
    Debug::Log(fmt::format("[{}] rankPosition={} medals=[{}]", Name, rankPosition, shownList));
}

Task<void> RankAvatar::ApplyText(RatingEntry ratingData, CancellationToken token) {
    return ApplyTextAsync(this, std::move(ratingData), std::move(token));
}

Task<void> RankAvatar::ApplyPicture(std::string id, CancellationToken token) {
    return ApplyPictureAsync(this, std::move(id), std::move(token));
}

// The slot may be gone when an answer arrives: it is held by reference only.
Task<void> RankAvatar::ApplyTextAsync(Engine::Ref<RankAvatar> self, RatingEntry ratingData,
                                      CancellationToken token) {
    auto ask = Services::GetService<IFacebookService>()->GetUserNameAsync(ratingData.fid, token);
    const std::optional<std::string> name = co_await ask;
    auto* slot = self.Get();
    if (slot == nullptr) co_return;
    // The score is added only when there is a name: "Fox" with score "120" gives two lines, while
    // a missing name gives an empty label, which IsReadyToDisplay reports as not ready.
    std::string label = name && !name->empty() ? *name + "\n" + ratingData.score : std::string();
    if (auto* text = slot->text.Get()) text->SetText(label);
    Debug::Log(fmt::format("[{}] name={} text={} isReady={}", Name, name.value_or(std::string()), label,
                           Engine::ToText(slot->IsReadyToDisplay())));
}

Task<void> RankAvatar::ApplyPictureAsync(Engine::Ref<RankAvatar> self, std::string id,
                                         CancellationToken token) {
    auto ask = Services::GetService<IFacebookService>()->GetPictureAsync(std::move(id), token);
    std::shared_ptr<Engine::Sprite> picture = co_await ask;
    auto* slot = self.Get();
    if (slot == nullptr) co_return;
    auto* image = slot->avatar.Get();
    if (image != nullptr) image->SetSprite(picture);
    Debug::Log(fmt::format("[{}] pic={} spr={} isReady={}", Name, SpriteText(picture),
                           SpriteText(image != nullptr ? image->GetSprite() : nullptr),
                           Engine::ToText(slot->IsReadyToDisplay())));
}

bool RankAvatar::IsReadyToDisplay() const {
    const auto* image = avatar.Get();
    const auto* label = text.Get();
    // Counts UTF-16 units, not bytes: a lone "é" can take two bytes in UTF-8 but is one unit here,
    // so it isn't enough.
    return image != nullptr && image->GetSprite() != nullptr && label != nullptr &&
           Engine::Utf8ToUtf16(label->GetText()).size() > 1;
}

}  // namespace Vexo
