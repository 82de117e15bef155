#pragma once

namespace Vexo {

// Five taps within three seconds, counted only while enabled: the way into the developer
// panel. A release build makes it disabled, so no number of taps leads anywhere.
class FooterTaps {
public:
    static constexpr int Taps = 5;
    static constexpr double WindowSeconds = 3.0;

    explicit FooterTaps(bool enabled) : enabled_(enabled) {}

    // A tap at `now` (seconds of real time); true when it completes the series, which then
    // starts again.
    bool Tap(double now);

private:
    bool enabled_;
    double times_[Taps] = {};
    int count_ = 0;
};

}  // namespace Vexo
