#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Vexo::Engine;

namespace {

class Layouts : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Main().Reset();
        Screen::SetSize(1000, 1000);
        auto& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        group = &SceneObject::Create("Group", &canvas);
        // A 300 x 100 group whose top-left corner is at (0, 1000).
        auto* rt = group->GetRectTransform();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta({300, 100});
    }
    void TearDown() override {
        SceneManager::Main().Reset();
        Screen::SetSize(1080, 1920);
        Screen::SetSafeArea({});
    }
    RectTransform& Child(const char* name, float preferredW, float preferredH, float flexibleW = -1) {
        auto& o = SceneObject::Create(name, group);
        auto& e = o.AddComponent<LayoutElement>();
        e.SetPreferredSize(0, preferredW);
        e.SetPreferredSize(1, preferredH);
        e.SetFlexibleSize(0, flexibleW);
        return *o.GetRectTransform();
    }
    // The child's rect relative to the group's top-left corner, y down: x, y, w, h.
    Rect Placed(const RectTransform& child) {
        const Rect r = child.WorldRect();
        return {r.x, 1000 - (r.y + r.height), r.width, r.height};
    }
    SceneObject* group = nullptr;
};

void ExpectRect(const Rect& a, const Rect& e) {
    EXPECT_NEAR(a.x, e.x, 0.01f);
    EXPECT_NEAR(a.y, e.y, 0.01f);
    EXPECT_NEAR(a.width, e.width, 0.01f);
    EXPECT_NEAR(a.height, e.height, 0.01f);
}

}  // namespace

TEST_F(Layouts, HorizontalGroupSharesRoomByPreferenceAndFlexibility) {
    auto& g = group->AddComponent<HorizontalLayoutGroup>();
    g.SetPadding({10, 10, 5, 5});
    g.SetSpacing(10);
    auto& a = Child("A", 50, 40);
    auto& b = Child("B", 70, 40, 1);
    auto& c = Child("C", 30, 40, 3);

    struct Case {
        const char* name;
        bool expandWidth, controlHeight, expandHeight;
        TextAlignment alignment;
        Rect a, b, c;
    };
    // Room along: 300 - 20 padding - 20 spacing = 260, preferred 150, spare 110.
    const Case cases[] = {
        {"flexible children take the spare room",
         false,
         true,
         false,
         TextAlignment::TopLeft,
         {10, 5, 50, 40},
         {70, 5, 97.5f, 40},
         {177.5f, 5, 112.5f, 40}},
        {"force expand adds a share for everyone",
         true,
         true,
         true,
         TextAlignment::TopLeft,
         {10, 5, 72, 90},
         {92, 5, 92, 90},
         {194, 5, 96, 90}},
        {"across: centred heights",
         false,
         true,
         false,
         TextAlignment::Center,
         {10, 30, 50, 40},
         {70, 30, 97.5f, 40},
         {177.5f, 30, 112.5f, 40}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        g.SetChildForceExpand(0, k.expandWidth);
        g.SetChildForceExpand(1, k.expandHeight);
        g.SetChildControl(1, k.controlHeight);
        g.SetChildAlignment(k.alignment);
        SceneManager::Main().Layout();
        ExpectRect(Placed(a), k.a);
        ExpectRect(Placed(b), k.b);
        ExpectRect(Placed(c), k.c);
    }
    EXPECT_FLOAT_EQ(g.PreferredSize(0), 10 + 50 + 10 + 70 + 10 + 30 + 10);
    EXPECT_FLOAT_EQ(g.PreferredSize(1), 50);
}

TEST_F(Layouts, HorizontalGroupWithoutControlAlignsFixedChildrenAndSkipsIgnored) {
    auto& g = group->AddComponent<HorizontalLayoutGroup>();
    g.SetChildControl(0, false);
    g.SetChildControl(1, false);
    g.SetChildForceExpand(0, false);
    g.SetChildForceExpand(1, false);
    g.SetChildAlignment(TextAlignment::Right);
    g.SetSpacing(5);
    auto& a = Child("A", 0, 0);
    a.SetSizeDelta({40, 20});
    auto& b = Child("B", 0, 0);
    b.SetSizeDelta({60, 30});
    auto& ignored = Child("Ignored", 0, 0);
    ignored.Owner().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    ignored.SetSizeDelta({1, 1});
    auto& inactive = Child("Inactive", 0, 0);
    inactive.Owner().SetActive(false);
    g.SetReverseArrangement(true);
    SceneManager::Main().Layout();
    // Reversed: B first, then A, right-aligned; the middle row of a 100 high group.
    ExpectRect(Placed(b), {195, 35, 60, 30});
    ExpectRect(Placed(a), {260, 40, 40, 20});
    EXPECT_EQ(ignored.Size(), (Vector2{1, 1}));
}

TEST_F(Layouts, VerticalGroupAsksWrappedTextsForTheirHeightAtTheirWidth) {
    auto& g = group->AddComponent<VerticalLayoutGroup>();
    g.SetChildForceExpand(1, false);
    g.SetSpacing(4);
    group->GetRectTransform()->SetSizeDelta({120, 600});
    auto& label = SceneObject::Create("Label", group);
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("un deux trois quatre cinq six sept");
    auto& box = Child("Box", 50, 30);
    SceneManager::Main().Layout();
    const Rect t = Placed(*label.GetRectTransform());
    EXPECT_FLOAT_EQ(t.width, 120);  // controlled and expanded across
    EXPECT_GT(t.height, 40) << "several lines at 120 wide";
    EXPECT_NEAR(t.height, text.PreferredHeight(), 0.01f);
    ExpectRect(Placed(box), {0, t.height + 4, 120, 30});
}

TEST_F(Layouts, GridFillsCellsFromItsStartCorner) {
    auto& g = group->AddComponent<GridLayoutGroup>();
    g.SetCellSize({50, 20});
    g.SetSpacing({10, 5});
    std::vector<RectTransform*> cells;
    for (const char* n : {"0", "1", "2", "3", "4", "5", "6"}) cells.push_back(&Child(n, 0, 0));
    SceneManager::Main().Layout();
    // Flexible: (300 + 10) / 60 = 5 columns.
    ExpectRect(Placed(*cells[0]), {0, 0, 50, 20});
    ExpectRect(Placed(*cells[4]), {240, 0, 50, 20});
    ExpectRect(Placed(*cells[5]), {0, 25, 50, 20});

    g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g.SetConstraintCount(3);
    g.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    SceneManager::Main().Layout();
    ExpectRect(Placed(*cells[0]), {120, 0, 50, 20});
    ExpectRect(Placed(*cells[2]), {0, 0, 50, 20});
    ExpectRect(Placed(*cells[6]), {120, 50, 50, 20});
    EXPECT_FLOAT_EQ(g.PreferredSize(0), 170);
    EXPECT_FLOAT_EQ(g.PreferredSize(1), 70);
}

TEST_F(Layouts, SafeAreaFitsItsRectToTheScreenArea) {
    Screen::SetSafeArea({0, 50, 1000, 900});  // 50 px notch at the top and bottom
    auto& area = SceneObject::Create("Safe", &group->Root());
    area.AddComponent<SafeArea>();
    auto& inside = SceneObject::Create("Inside", &area);
    inside.GetRectTransform()->Stretch();
    SceneManager::Main().Layout();
    ExpectRect(inside.GetRectTransform()->WorldRect(), {0, 50, 1000, 900});
}
