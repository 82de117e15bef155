#include "game/UI/Views/FooterTaps.h"

namespace Vexo {

bool FooterTaps::Tap(double now) {
    if (!enabled_) return false;
    // The oldest taps that fell out of the window are forgotten.
    int kept = 0;
    for (int i = 0; i < count_; ++i)
        if (now - times_[i] <= WindowSeconds) times_[kept++] = times_[i];
    count_ = kept;
    times_[count_++] = now;
    if (count_ < Taps) return false;
    count_ = 0;
    return true;
}

}  // namespace Vexo
