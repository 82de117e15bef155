/*
 * Lights an image in the colour of an ad's status, then fades it to transparent over timeToDie.
 */
#include "game/UI/Views/AdsStatusesView.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

Engine::Color AdsStatusesView::ColorOf(bool status, CheatModule::AdsMode mode) const {
    // The mode changes the colour only where it contradicts the status: ready under ForsedOff, or
    // not ready under ForsedOn.
    if (status) return mode == CheatModule::AdsMode::ForsedOff ? colorReadyForcedOff : colorReady;
    return mode == CheatModule::AdsMode::ForsedOn ? colorNoVideoForcedOn : colorNoVideo;
}

void AdsStatusesView::UpdateInterstitial(bool status, CheatModule::AdsMode mode) {
    if (auto* image = interstitial.Get()) UpdateImage(*image, status, mode);
}

void AdsStatusesView::UpdateRewarded(bool status, CheatModule::AdsMode mode) {
    if (auto* image = rewarded.Get()) UpdateImage(*image, status, mode);
}

void AdsStatusesView::UpdateImage(Engine::Image& image, bool status, CheatModule::AdsMode mode) {
    // An earlier fade still running would go on dimming the new colour.
    Tweens::KillTarget(&image);
    image.SetColor(ColorOf(status, mode));
    Engine::TweenAlpha(image, 0.0f, timeToDie).SetTarget(&image).SetLink(image.shared_from_this());
}

}  // namespace Vexo
