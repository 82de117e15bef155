/*
 * Loads popup and host templates from JSON, instantiates them and plays their animations under the
 * fixture's clock, to check that the values and references written in a template reach the spawned
 * copy. The component types are registered during set-up, so the type names in the JSON are known
 * by the time a test loads it. The first two tests go from Load through Instantiate to timed
 * samples, while the last expects Load itself to throw.
 */
#include <gtest/gtest.h>

#include "engine/templates/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Animation/AnimationComponentTypes.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupShop.h"
#include "game/UI/Animation/Host/HostFaceAnimationFrame.h"
#include "game/UI/AnimationFixture.h"
#include "game/UI/CanvasEnableDisableHandler.h"

namespace Vexo {
namespace {

using Engine::Vector2;

class AnimationTemplateTest : public Testing::AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        RegisterAnimationComponentTypes();
    }
};

// A popup as a template names it: the fields refer to objects of the template by path, and
// a spawn (a clone) points them at its own copies.
TEST_F(AnimationTemplateTest, ASpawnedPopupSlidesItsOwnWindowAndHidesBeforeItsCanvasGoesOff) {
    const auto prefab = Engine::TemplateLoader::Load("ShopPopupView", R"({
        "components": [
            {"type": "Canvas"},
            {"type": "AnimationCanvasPopupShop", "windowRoot": {"ref": "Window"},
             "positionShown": [0, 0], "positionHidden": [0, -800], "timeToShow": 0.5, "timeToHide": 0.4}
        ],
        "children": [{"name": "Window"}]
    })");
    auto& popup = Engine::SceneObject::Instantiate(*prefab);
    auto& window = *popup.Find("Window")->GetRectTransform();
    auto* animation = popup.GetComponent<AnimationCanvasPopupShop>();
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->windowRoot.Get(), &window);  // the copy's window, not the template's

    CanvasEnableDisableHandler handler;
    auto& canvas = *popup.GetComponent<Engine::Canvas>();
    canvas.SetEnabled(false);
    EXPECT_TRUE(handler.Enable(popup).IsCompleted());  // the show is not waited for
    EXPECT_TRUE(canvas.Enabled());
    // Read before a frame has run: Enable has already placed the window at positionHidden, so the
    // canvas does not come on with the window elsewhere.
    EXPECT_EQ(window.AnchoredPosition(), Vector2(0.0f, -800.0f));
    AdvanceTo(0.5);
    EXPECT_EQ(window.AnchoredPosition(), Vector2(0.0f, 0.0f));

    auto hide = handler.Disable(popup);
    // The hide began at 0.5 and lasts 0.4, so 0.7 is its middle and 0.91 lies just past its end at
    // 0.9.
    AdvanceTo(0.7);
    EXPECT_FALSE(hide.IsCompleted());
    EXPECT_TRUE(canvas.Enabled());  // on while the hide plays
    AdvanceTo(0.91);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_FALSE(canvas.Enabled());
    EXPECT_EQ(window.AnchoredPosition(), Vector2(0.0f, -800.0f));
}

// The frame's own HostFace names a mouth but no eye. Play therefore takes the eye from the
// fallback face, which goes active for that, and keeps the fallback's mouth off so that two mouths
// do not show together.
TEST_F(AnimationTemplateTest, HostFaceFramesReadTheirFallbacksFromTheTemplate) {
    const auto prefab = Engine::TemplateLoader::Load("Host", R"({
        "children": [
            {"name": "Frame", "active": false, "components": [
                {"type": "HostFace", "mouth": {"ref": "Frame/Mouth"}},
                {"type": "HostFaceAnimationFrame", "length": 0.5, "fallbackFaces": [{"ref": "Neutral"}]}],
             "children": [{"name": "Mouth"}]},
            {"name": "Neutral", "active": false, "components": [
                {"type": "HostFace", "mouth": {"ref": "Neutral/Mouth"}, "eyeLeft": {"ref": "Neutral/Eye"}}],
             "children": [{"name": "Mouth"}, {"name": "Eye"}]}
        ]
    })");
    auto& host = Engine::SceneObject::Instantiate(*prefab);
    auto* frame = host.Find("Frame")->GetComponent<HostFaceAnimationFrame>();
    ASSERT_NE(frame, nullptr);
    auto task = frame->Play(1.0f, {});
    EXPECT_TRUE(host.Find("Neutral")->ActiveSelf());
    EXPECT_FALSE(host.Find("Neutral/Mouth")->ActiveSelf());
    EXPECT_TRUE(host.Find("Neutral/Eye")->ActiveSelf());
    EXPECT_TRUE(host.Find("Frame/Mouth")->ActiveSelf());
    // The frame's length is 0.5, so by 0.51 it has ended and has switched the fallback face off
    // again.
    AdvanceTo(0.51);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(host.Find("Neutral")->ActiveSelf());
}

TEST_F(AnimationTemplateTest, AFieldOfTheWrongKindNamesTheTemplateAndTheField) {
    try {
        Engine::TemplateLoader::Load("BadPopup", R"({"components": [
            {"type": "AnimationCanvasPopupShop", "timeToShow": "slow"}]})");
        // FAIL returns from the test body, so the handler below runs for a thrown TemplateError
        // and not after this line.
        FAIL() << "the template loaded";
    } catch (const Engine::TemplateError& error) {
        EXPECT_NE(std::string(error.what()).find("BadPopup"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("timeToShow"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Vexo
