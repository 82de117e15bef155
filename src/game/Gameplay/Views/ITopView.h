#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// What the level rules drive of the bar at the top of every level: labels, panels, the hint
// line, confetti and the three bonus buttons. The bar draws the score and the countdown by
// itself.
class ITopView {
public:
    static constexpr std::string_view Name = "TopView";

    virtual ~ITopView() = default;

    virtual void SetLevelLabel(int levelNumber) = 0;
    virtual void DisplayForStep1() = 0;
    virtual void DisplayForStep1Vexo() = 0;
    virtual void DisplayForStep2(const std::string& theme) = 0;

    // Shows the word-selection hint every few seconds (once without `isLoop`), then waits
    // until the token is cancelled.
    virtual Task<void> ShowHint(bool isVexo, bool isLoop, CancellationToken token) = 0;
    virtual Task<void> ShootConfettis(CancellationToken token) = 0;

    // A bonus button: an offered (`interactable`) button shows `amount` ("+" at 0; no amount
    // when unlimited) and ends at its click; a button not offered hides and never ends by
    // itself. `token` ends the wait; `parentToken` cancelled by then also hides the button.
    virtual Task<void> OnDefinitionAsync(int amount, bool interactable, bool isUnlimited,
                                         CancellationToken token, CancellationToken parentToken) = 0;
    virtual Task<void> OnLetterAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                                     CancellationToken parentToken) = 0;
    virtual Task<void> OnBombAsync(int amount, bool interactable, bool isUnlimited, CancellationToken token,
                                   CancellationToken parentToken) = 0;
};

}  // namespace Vexo
