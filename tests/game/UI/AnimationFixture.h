#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/random/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/VirtualTime.h"

namespace Vexo::Testing {

// A fresh scene on the virtual clock, stepped in frames of 1/100 s (animations are sampled
// between their key times, so frame rounding never decides a check).
class AnimationFixture : public ::testing::Test {
protected:
    static constexpr double Step = 0.01;

    void SetUp() override { Engine::SceneManager::Main().Reset(); }
    void TearDown() override { Engine::SceneManager::Main().Reset(); }

    // Runs frames until the clock reads `seconds` since the fixture started.
    void AdvanceTo(double seconds) {
        while (time.Clock().Time() < seconds - 1e-9) time.Frame(Step);
    }
    double Now() { return time.Clock().Time(); }

    static Engine::SceneObject& Make(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return Engine::SceneObject::Create(name, parent);
    }
    static Engine::RectTransform& Rect(Engine::SceneObject& object) { return *object.GetRectTransform(); }

    // Seeds the shared generator so that its next Range(0, count) draws `wanted`.
    static void SeedNextDraw(int wanted, int count) {
        for (std::uint32_t seed = 1;; ++seed) {
            Engine::Random probe(seed);
            if (probe.Range(0, count) == wanted) {
                Engine::Random::Shared().Seed(seed);
                return;
            }
        }
    }

    VirtualTime time;
};

}  // namespace Vexo::Testing
