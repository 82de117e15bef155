/*
 * Runs the scene tween helpers on scene objects and a material in virtual time, then reads the
 * animated properties back. The fixture resets the main scene before and after each test, so
 * objects made in one test do not reach the next. Values change only while Advance runs frames, so
 * each expectation describes one exact moment.
 */
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/SceneTweens.h"
#include "engine/ui/Image.h"
#include "support/VirtualTime.h"

namespace Vexo::Engine {
namespace {

using Testing::VirtualTime;

// A power of two, so the quarter and half seconds used below are whole numbers of frames without
// rounding.
constexpr double Step = 1.0 / 16.0;

class SceneTweensTest : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::Main().Reset(); }
    void TearDown() override { SceneManager::Main().Reset(); }
    void Advance(double seconds) { time.Advance(seconds, Step); }

    VirtualTime time;
};

TEST_F(SceneTweensTest, ElementPropertiesReachTheirEndValues) {
    auto& object = SceneObject::Create("Element");
    auto& rect = *object.GetRectTransform();
    auto& image = object.AddComponent<Image>();
    rect.SetAnchoredPosition({10.0f, 20.0f});
    image.SetColor({1.0f, 0.0f, 0.0f, 1.0f});

    TweenAnchorPos(rect, {30.0f, 40.0f}, 1.0).SetEase(Ease::Linear);
    TweenScaleX(rect, 3.0f, 1.0).SetEase(Ease::Linear);
    TweenAlpha(image, 0.0f, 1.0).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(20.0f, 30.0f));
    EXPECT_EQ(rect.LocalScale(), Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_EQ(image.GetColor(), Color(1.0f, 0.0f, 0.0f, 0.5f));  // only the alpha moves

    // The alpha tween is still running and reaches 0 in the frame where this one ends, so a white
    // result shows that the later tween writes last.
    TweenColor(image, Color::White(), 0.5).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_EQ(image.GetColor(), Color::White());
}

TEST_F(SceneTweensTest, AdditiveScaleCombinesWithAnotherScaleTweenOfTheSameObject) {
    auto& transform = SceneObject::Create("Chest").GetTransform();
    TweenScaleBy(transform, {0.1f, 0.1f, 0.1f}, 0.5).SetEase(Ease::Linear);
    TweenScaleBy(transform, {1.0f, 1.0f, 1.0f}, 1.0).SetEase(Ease::Linear);
    Advance(0.5);
    // The short tween has added all of its 0.1 and the long one half of its 1.0, giving 1.6.
    EXPECT_NEAR(transform.LocalScale().x, 1.0f + 0.1f + 0.5f, 1e-5f);
    Advance(0.5);
    EXPECT_NEAR(transform.LocalScale().y, 2.1f, 1e-5f);
}

TEST_F(SceneTweensTest, RotationTurnsTheShortWay) {
    auto& transform = SceneObject::Create("Dial").GetTransform();
    transform.SetLocalRotation(Quaternion::FromEulerZ(350.0f));
    // From 350 to 10 is 20 degrees through 0; the long way round would pass 180 at the midpoint.
    TweenLocalRotation(transform, {0.0f, 0.0f, 10.0f}, 1.0).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(transform.LocalRotation().EulerZ(), 0.0f, 1e-3f);
    Advance(0.5);
    EXPECT_NEAR(transform.LocalRotation().EulerZ(), 10.0f, 1e-3f);
}

TEST_F(SceneTweensTest, MaterialFloatsGoAboveOne) {
    auto material = Material::Create("Logo");
    TweenFloat(material, "_ColorBrightness", 1.0f, 2.0f, 1.0).SetEase(Ease::Linear);
    Advance(0.75);
    EXPECT_FLOAT_EQ(material->GetFloat("_ColorBrightness"), 1.75f);
}

TEST_F(SceneTweensTest, TweenOfADestroyedElementStopsAndKillByTargetReachesIt) {
    auto& first = SceneObject::Create("Gone");
    auto& second = SceneObject::Create("Kept");
    auto gone = TweenScale(first.GetTransform(), 2.0f, 1.0);
    TweenScale(second.GetTransform(), 2.0f, 1.0);
    Advance(0.25);
    // Only the other object's tween is left, so the count of 1 below must come from it.
    SceneObject::Destroy(first);
    Advance(0.25);
    EXPECT_FALSE(gone.IsActive());
    EXPECT_EQ(Tweens::KillTarget(&second.GetTransform()), 1);
}

}  // namespace
}  // namespace Vexo::Engine
