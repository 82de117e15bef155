/*
 * Drives UI controls, 2D colliders and a particle system inside a real scene and checks the state
 * they end up in. Pointer handlers are called directly with hand-made event data, so no hit
 * testing takes part. Time moves only when a test asks for it, through SceneManager updates,
 * VirtualTime or Simulate. The scene and the screen size are shared by the whole process, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/CircleCollider2D.h"
#include "engine/world2d/ParticleSystem.h"
#include "engine/world2d/Physics2D.h"
#include "support/VirtualTime.h"

using namespace Vexo::Engine;

namespace {
class Interaction : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the canvas is created; in the other order it would clear the
        // canvas too.
        SceneManager::Main().Reset();
        Screen::SetSize(400, 400);
        canvas = &SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        SceneManager::Main().Reset();
        // The size outlives the fixture, so the 400 by 400 screen is replaced here for whatever
        // test runs next.
        Screen::SetSize(1080, 1920);
    }
    // Borrowed from the scene: set in SetUp and not to be used after the Reset in TearDown.
    SceneObject* canvas = nullptr;
};
}  // namespace

TEST_F(Interaction, ButtonsAnswerOnlyWhileEveryGroupAllows) {
    auto& panel = SceneObject::Create("Panel", canvas);
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& inner = SceneObject::Create("Inner", &panel);
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    auto& o = SceneObject::Create("Ok", &inner);
    auto& image = o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    button.OnClick += [&] { ++clicks; };
    PointerEventData tap;

    struct Case {
        const char* what;
        bool own, outer, inner, ignoreParents;
        // A running total over the table, not a count per row, so the rows depend on their order.
        // A blocked click repeats the number of the row before it.
        int clicksAfter;
    };
    const Case cases[] = {
        {"all allow", true, true, true, false, 1},
        {"button not interactable", false, true, true, false, 1},
        {"outer group locked", true, false, true, false, 1},
        {"inner group ignores the locked outer one", true, false, true, true, 2},
        {"inner group locked", true, true, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button.SetInteractable(c.own);
        group.SetInteractable(c.outer);
        innerGroup.SetInteractable(c.inner);
        innerGroup.SetIgnoreParentGroups(c.ignoreParents);
        button.OnPointerClick(tap);
        EXPECT_EQ(clicks, c.clicksAfter);
    }
    // The disabled look tints the target graphic; a press shows the pressed look.
    button.SetInteractable(false);
    // The tint is read after a frame has run, here and after each later change of state.
    SceneManager::Main().Update();
    EXPECT_EQ(image.Tint(), button.DisabledColor());
    button.SetInteractable(true);
    // The last table row left this group locked, which would keep the button disabled and hide the
    // pressed look.
    innerGroup.SetInteractable(true);
    button.OnPointerDown(tap);
    SceneManager::Main().Update();
    EXPECT_EQ(image.Tint(), button.PressedColor());
    button.OnPointerUp(tap);
    SceneManager::Main().Update();
    EXPECT_EQ(image.Tint(), button.NormalColor());

    group.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    // With the parents counted again, the two alphas multiply: 0.5 * 0.5 = 0.25.
    innerGroup.SetIgnoreParentGroups(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(o), 0.25f);
    // Set on the outer group only; it reaches the button because the inner group no longer ignores
    // its parents.
    group.SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(o));
}

TEST_F(Interaction, ToggleFlipsShowsItsCheckAndNotifies) {
    auto& o = SceneObject::Create("Music", canvas);
    auto& check = SceneObject::Create("Check", &o).AddComponent<Image>();
    auto& toggle = o.AddComponent<Toggle>();
    // The toggle starts off, so handing it the graphic hides the check at once, before any click.
    toggle.SetGraphic(&check);
    std::vector<bool> seen;
    toggle.OnValueChanged += [&](bool on) { seen.push_back(on); };
    EXPECT_FALSE(check.Enabled());
    PointerEventData tap;
    toggle.OnPointerClick(tap);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    // Switches the toggle and its check off silently. The SetIsOn(false) that follows then finds
    // the value already false, so the first click stays the only event.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);  // no change, no event
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_FALSE(check.Enabled());
}

TEST_F(Interaction, ScrollViewDragsClampsSpringsAndGlides) {
    Vexo::Testing::VirtualTime time;
    auto& view = SceneObject::Create("Scroll", canvas);
    view.GetRectTransform()->SetSizeDelta({100, 100});
    auto& scroll = view.AddComponent<ScrollRect>();
    auto& content = SceneObject::Create("Content", &view);
    auto* c = content.GetRectTransform();
    // The anchors span the view's width, so a size delta of 0 gives 100 wide. Anchor and pivot
    // both sit on the top edge, so an anchored y of 0 shows the top and 400 - 100 = 300 shows the
    // bottom.
    c->SetAnchors({0, 1}, {1, 1});
    c->SetPivot({0.5f, 1});
    c->SetSizeDelta({0, 400});  // 100 wide, 400 high, top at the view's top
    scroll.SetContent(c);
    scroll.SetHorizontal(false);
    SceneManager::Main().Layout();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-4f);

    // Dragging up by 150 px moves the content up by 150: halfway.
    PointerEventData drag;
    drag.position = {200, 200};
    scroll.OnBeginDrag(drag);
    drag.position = {230, 350};
    scroll.OnDrag(drag);
    EXPECT_FLOAT_EQ(c->AnchoredPosition().y, 150);
    EXPECT_FLOAT_EQ(c->AnchoredPosition().x, 0) << "horizontal scrolling is off";
    // Normalized y runs from 1 at the top to 0 at the bottom: 1 - 150 / 300 = 0.5.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.5f, 1e-4f);

    // Past the top edge an elastic view follows less than the pointer, then springs back.
    drag.position = {200, 100};
    scroll.OnDrag(drag);
    EXPECT_LT(c->AnchoredPosition().y, 0);
    EXPECT_GT(c->AnchoredPosition().y, -100);
    scroll.OnEndDrag(drag);
    time.Advance(1.0);
    EXPECT_NEAR(c->AnchoredPosition().y, 0, 0.5f);

    // Clamped stops at the edge; a released fling glides on and slows down.
    scroll.SetMovement(ScrollRect::MovementType::Clamped);
    // The pointer still stands at y 100, so the next move asks for 600 px past the top edge.
    scroll.OnBeginDrag(drag);
    drag.position = {200, -500};
    scroll.OnDrag(drag);
    EXPECT_FLOAT_EQ(c->AnchoredPosition().y, 0);
    scroll.OnEndDrag(drag);
    // Set after the drag has ended, so the glide starts from a known 300 px per second whatever
    // speed the drag left behind.
    scroll.SetVelocity({0, 300});
    time.Frame();
    const float afterOne = c->AnchoredPosition().y;
    EXPECT_GT(afterOne, 0);
    time.Advance(3.0);
    EXPECT_GT(c->AnchoredPosition().y, afterOne);
    EXPECT_LE(c->AnchoredPosition().y, 300.001f) << "never past the bottom edge";
    time.Advance(10.0);
    EXPECT_EQ(scroll.Velocity(), (Vector2{0, 0}));

    // The bottom of the range, which is an anchored y of 300.
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(c->AnchoredPosition().y, 300, 1e-3f);
}

TEST_F(Interaction, CollidersAnswerPointQueries) {
    auto& a = SceneObject::Create("Box", nullptr, TransformKind::Plain);
    auto& box = a.AddComponent<BoxCollider2D>();
    box.SetSize({2, 1});
    a.GetTransform().SetPosition({10, 0, 0});
    // The half extents are 1 by 0.5. After the quarter turn the box reaches 1 up and down but 0.5
    // sideways, so 0.9 above the centre is inside and 0.9 to the right is outside.
    a.GetTransform().SetLocalRotation(Quaternion::FromEulerZ(90));
    auto& b = SceneObject::Create("Circle", nullptr, TransformKind::Plain);
    auto& circle = b.AddComponent<CircleCollider2D>();
    circle.SetRadius(1);
    // The scale applies to the offset as well as to the radius.
    circle.SetOffset({10, 0});
    b.GetTransform().SetLocalScale({2, 2, 1});  // centre at (20, 0), radius 2

    EXPECT_TRUE(box.OverlapPoint({10, 0.9f})) << "turned: long side vertical";
    EXPECT_FALSE(box.OverlapPoint({10.9f, 0}));
    EXPECT_TRUE(circle.OverlapPoint({21.9f, 0}));
    EXPECT_FALSE(circle.OverlapPoint({22.1f, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({20, 1}), &circle);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // The same point found the circle a moment ago; a collider on an inactive object drops out of
    // the query.
    b.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 1}), nullptr);
}

TEST_F(Interaction, ParticlesBurstFallAndDie) {
    // A fixed seed makes each run draw the same random numbers.
    Random::Shared().Seed(7);
    auto& o = SceneObject::Create("Confetti", canvas);
    auto& particles = o.AddComponent<ParticleSystem>();
    auto& cfg = particles.Config();
    cfg.burstCount = 20;
    // With no steady emission the burst alone sets the count, so it must be exactly 20.
    cfg.emissionRate = 0;
    cfg.startLifetime = 1.0f;
    cfg.startSpeedMin = cfg.startSpeedMax = 100;
    cfg.spreadDegrees = 0;  // straight up
    cfg.gravity = 200;
    cfg.endAlpha = 0;
    particles.Play();
    EXPECT_EQ(particles.ParticleCount(), 20u);
    // A quarter of the one-second life: speed lifts a particle by 100 * 0.25 = 25 while gravity
    // takes back about 0.5 * 200 * 0.0625 = 6.25. Alpha has gone a quarter of the way from 1 to 0,
    // which leaves 0.75.
    particles.Simulate(0.25f);
    DrawList list;
    particles.Populate(list);
    ASSERT_EQ(list.Items().size(), 20u);
    // The particle's drawn origin minus the emitter's world position, which leaves only the
    // distance flown.
    const Vector2 p = list.Items()[0].toWorld.Apply({0, 0}) - o.GetTransform().Parent()->LocalToWorld().Apply(
                                                                  o.GetRectTransform()->LocalPosition().XY());
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_GT(p.y, 0) << "flying up against gravity";
    EXPECT_NEAR(list.Items()[0].color.a, 0.75f, 1e-3f) << "fading over its life";
    // The total age becomes 1.25 s, past the lifetime of 1 s, and nothing is emitted to replace
    // the dead.
    particles.Simulate(1.0f);
    EXPECT_EQ(particles.ParticleCount(), 0u);
    EXPECT_FALSE(particles.IsAlive());
}
