#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// The level-end popup as its controller drives it: the result of the level just played and
// the player's choices. Each wait ends at the first click of its button (or buttons).
class ILevelEndView {
public:
    static constexpr std::string_view Name = "LevelEndView";

    virtual ~ILevelEndView() = default;

    // A defeat offers the replay button and a small quit button; otherwise the quit button is
    // the large "next" one and the victory sound plays.
    virtual void SetButtons(bool isDefeat) = 0;
    virtual void ShowTitle(int levelNumber) = 0;
    virtual void ShowStars(int stars) = 0;
    virtual void ShowDescription(int percent, int score, bool vexo) = 0;
    // Signed in with Facebook: the friends ranking (synced first); otherwise the sign-in offer.
    virtual void UpdateView(CancellationToken token) = 0;

    virtual Task<void> OnReplay(CancellationToken token) = 0;
    // The quit button or the close button.
    virtual Task<void> OnClose(CancellationToken token) = 0;
    virtual Task<void> OnHelp(CancellationToken token) = 0;
    virtual Task<void> OnFacebookConnect(CancellationToken token) = 0;
};

}  // namespace Vexo
