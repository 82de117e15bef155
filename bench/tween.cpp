#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Vexo::Engine {
namespace {

// One frame of 5,000 running tweens: float properties with a mix of eases, a few of them in
// sequences, all endless so that none ends during the measurement.
void BM_FiveThousandTweensOneFrame(benchmark::State& state) {
    constexpr int Count = 5000;
    std::vector<float> values(Count, 0.0f);
    const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InOutSine, Ease::OutBounce};
    TweenManager::Main().KillAll();
    for (int i = 0; i < Count; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        auto tween = Tweens::To<float>([value] { return *value; }, [value](const float& v) { *value = v; },
                                       1.0f, 0.5 + (i % 7) * 0.25)
                         .SetEase(eases[i % 5]);
        if (i % 10 == 0) {
            Tweens::NewSequence().Append(tween).AppendInterval(0.1).SetLoops(-1);
        } else {
            tween.SetLoops(-1, LoopType::Yoyo);
        }
    }
    for (auto _ : state) {
        TweenManager::Main().Update(1.0 / 30.0, 1.0 / 30.0);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(TweenManager::Main().ActiveCount());
    TweenManager::Main().KillAll();
}
BENCHMARK(BM_FiveThousandTweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vexo::Engine
