#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

using namespace Vexo::Engine;

namespace {

class RectLayout : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Main().Reset();
        parent = &SceneObject::Create("Parent");
        // A 200 x 100 parent whose lower-left corner is the world origin.
        parent->GetRectTransform()->SetSizeDelta({200, 100});
        parent->GetRectTransform()->SetAnchoredPosition({100, 50});
    }
    void TearDown() override {
        SceneManager::Main().Reset();
        Screen::SetSize(1080, 1920);
    }
    SceneObject* parent = nullptr;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

TEST_F(RectLayout, WorldRectFromAnchorsPivotAndOffsets) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {75, 40, 50, 20}},
        {"offset from centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -10},
         {50, 20},
         {85, 30, 50, 20}},
        {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}, {165, 65, 30, 30}},
        {"lower-left pivot", {0, 0}, {0, 0}, {0, 0}, {3, 4}, {10, 10}, {3, 4, 10, 10}},
        {"stretched, shrunk by 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 180, 80}},
        {"stretched across, fixed height", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 70, 200, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& child = SceneObject::Create("Child", parent);
        auto* rt = child.GetRectTransform();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        ExpectRect(rt->WorldRect(), c.expected);
        child.Destroy();
    }
}

TEST_F(RectLayout, InsetsAndSizeKeepTheOtherEdges) {
    auto& child = SceneObject::Create("Child", parent);
    auto* rt = child.GetRectTransform();
    rt->Stretch(10, 5, 20, 15);
    ExpectRect(rt->WorldRect(), {10, 5, 170, 80});
    EXPECT_EQ(rt->OffsetMin(), (Vector2{10, 5}));
    EXPECT_EQ(rt->OffsetMax(), (Vector2{-20, -15}));

    rt->SetOffsetMax({0, 0});  // the lower-left corner stays
    ExpectRect(rt->WorldRect(), {10, 5, 190, 95});
    rt->SetSizeWithCurrentAnchors(0, 50);  // about the pivot
    EXPECT_NEAR(rt->Size().x, 50, 1e-3f);
}

TEST_F(RectLayout, ScaleRotationAndWorldPosition) {
    auto& child = SceneObject::Create("Child", parent);
    auto* rt = child.GetRectTransform();
    rt->SetSizeDelta({20, 10});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    // The parent scales about its own pivot (100, 50).
    ExpectRect(rt->WorldRect(), {80, 40, 40, 20});

    rt->SetLocalRotation(Quaternion::FromEulerZ(90));
    ExpectRect(rt->WorldRect(), {90, 30, 20, 40});
    EXPECT_TRUE(rt->ContainsWorldPoint({100, 65}));
    EXPECT_FALSE(rt->ContainsWorldPoint({115, 50})) << "a turned rect answers for its own shape";

    rt->SetPosition({120, 60, 0});
    EXPECT_NEAR(rt->AnchoredPosition().x, 10, 1e-3f);
    EXPECT_NEAR(rt->AnchoredPosition().y, 5, 1e-3f);
    EXPECT_NEAR(rt->Position().x, 120, 1e-3f);
}

TEST_F(RectLayout, RootCanvasCoversTheScreenAtItsScale) {
    Screen::SetSize(540, 960);
    auto& root = SceneObject::Create("Canvas");
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    auto& panel = SceneObject::Create("Panel", &root);
    panel.GetRectTransform()->Stretch();
    auto& badge = SceneObject::Create("Badge", &panel);
    badge.GetRectTransform()->SetSizeDelta({200, 100});

    SceneManager::Main().Layout();
    EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    ExpectRect(panel.GetRectTransform()->WorldRect(), {0, 0, 540, 960});
    EXPECT_EQ(panel.GetRectTransform()->Size(), (Vector2{1080, 1920}));
    ExpectRect(badge.GetRectTransform()->WorldRect(), {220, 455, 100, 50});

    // A canvas hung under a moved, scaled plain object still covers the screen, and stays put.
    auto& holder = SceneObject::Create("Holder", nullptr, TransformKind::Plain);
    holder.GetTransform().SetLocalPosition({300, -40, 0});
    holder.GetTransform().SetLocalScale({2, 2, 1});
    auto& nested = SceneObject::Create("Overlay", &holder);
    nested.AddComponent<Canvas>();
    SceneManager::Main().Layout();
    EXPECT_EQ(nested.Parent(), &holder);
    ExpectRect(nested.GetRectTransform()->WorldRect(), {0, 0, 540, 960});

    // A landscape screen with the height matched.
    Screen::SetSize(1920, 1080);
    scaler.SetMatchWidthOrHeight(1.0f);
    SceneManager::Main().Layout();
    EXPECT_NEAR(root.GetComponent<Canvas>()->ScaleFactor(), 1080.0f / 1920.0f, 1e-5f);
    ExpectRect(panel.GetRectTransform()->WorldRect(), {0, 0, 1920, 1080});
}

// The layouts are authored for 1080 x 1920: an expanding canvas keeps all of it on screen
// whatever the shape, where a half-and-half match cuts the sides of a tall phone and the
// bottom of a tablet.
TEST_F(RectLayout, AnExpandingCanvasHoldsTheWholeReferenceLayoutOnEveryScreenShape) {
    auto& root = SceneObject::Create("Canvas");
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    auto& panel = SceneObject::Create("Panel", &root);
    panel.GetRectTransform()->Stretch();

    struct Case {
        int width, height;
        float scale;
        Vector2 canvas;
    };
    for (const Case& c :
         {Case{540, 960, 0.5f, {1080, 1920}}, Case{720, 1280, 720.0f / 1080.0f, {1080, 1920}},
          Case{768, 1024, 1024.0f / 1920.0f, {1440, 1920}}, Case{540, 1170, 0.5f, {1080, 2340}},
          Case{1920, 1080, 1080.0f / 1920.0f, {3413.33f, 1920}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        SceneManager::Main().Layout();
        EXPECT_NEAR(root.GetComponent<Canvas>()->ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(panel.GetRectTransform()->Size().x, c.canvas.x, 0.05f);
        EXPECT_NEAR(panel.GetRectTransform()->Size().y, c.canvas.y, 0.05f);
        ExpectRect(panel.GetRectTransform()->WorldRect(),
                   {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    }
}
