#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

using namespace Vexo::Engine;

namespace {

// Journals the drag it receives (a map that pans under the finger).
class DragProbe : public ComponentOf<DragProbe>,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    static constexpr std::string_view Name = "DragProbe";
    std::vector<std::string> journal;
    Vector2 total;
    void OnBeginDrag(PointerEventData&) override { journal.push_back("begin"); }
    void OnDrag(PointerEventData& event) override {
        journal.push_back("drag");
        total += event.delta;
    }
    void OnEndDrag(PointerEventData&) override { journal.push_back("end"); }
};

class Pointing : public ::testing::Test {
public:
    void SetUp() override {
        SceneManager::Main().Reset();
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override { SceneManager::Main().Reset(); }

    static SceneObject& RootCanvas(const std::string& name, int sortingOrder = 0) {
        auto& object = SceneObject::Create(name);
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }
    // An element of `size` centred at `centre` (screen pixels) under a root canvas.
    static SceneObject& Element(const std::string& name, SceneObject& parent, Vector2 centre, Vector2 size) {
        auto& object = SceneObject::Create(name, &parent);
        auto* rect = object.GetRectTransform();
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta(size);
        object.AddComponent<Image>();
        return object;
    }
    Button& ButtonAt(const std::string& name, SceneObject& parent, Vector2 centre,
                     Vector2 size = {200, 100}) {
        auto& button = Element(name, parent, centre, size).AddComponent<Button>();
        button.OnClick += [this, name] { clicks.push_back(name); };
        return button;
    }
    void Tap(Vector2 at) {
        SceneManager::Main().Layout();
        input.PointerDown(1, at);
        input.PointerUp(1, at);
    }

    PointerInput input{SceneManager::Main()};
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(Pointing, ATapReachesTheTopMostElementThatTakesIt) {
    struct Case {
        const char* name;
        std::function<void(Pointing&)> build;
        std::vector<std::string> clicked;
    };
    const Vector2 at{540, 960};
    const std::vector<Case> cases = {
        {"the later sibling draws on top",
         [&](Pointing& t) {
             auto& canvas = RootCanvas("Canvas");
             t.ButtonAt("Under", canvas, at);
             t.ButtonAt("Over", canvas, at);
         },
         {"Over"}},
        {"a higher sorting order wins over load order",
         [&](Pointing& t) {
             auto& high = RootCanvas("High", 10);
             auto& low = RootCanvas("Low", 0);
             t.ButtonAt("OnHigh", high, at);
             t.ButtonAt("OnLow", low, at);
         },
         {"OnHigh"}},
        {"a graphic that is no raycast target lets the tap through",
         [&](Pointing& t) {
             auto& canvas = RootCanvas("Canvas");
             t.ButtonAt("Under", canvas, at);
             Element("Decor", canvas, at, {400, 400}).GetComponent<Image>()->SetRaycastTarget(false);
         },
         {"Under"}},
        {"a group that does not block raycasts lets the tap through",
         [&](Pointing& t) {
             auto& canvas = RootCanvas("Canvas");
             t.ButtonAt("Under", canvas, at);
             auto& overlay = Element("Overlay", canvas, at, {400, 400});
             overlay.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             t.ButtonAt("InOverlay", overlay, {200, 200});
         },
         {"Under"}},
        {"a non-interactable group blocks the tap and its button ignores it",
         [&](Pointing& t) {
             auto& canvas = RootCanvas("Canvas");
             t.ButtonAt("Under", canvas, at);
             auto& locked = Element("Locked", canvas, at, {400, 400});
             locked.AddComponent<CanvasGroup>().SetInteractable(false);
             t.ButtonAt("InLocked", locked, {200, 200});
         },
         {}},
        {"a switched-off canvas takes nothing",
         [&](Pointing& t) {
             auto& low = RootCanvas("Low", 0);
             auto& off = RootCanvas("Off", 5);
             t.ButtonAt("OnLow", low, at);
             t.ButtonAt("OnOff", off, at);
             off.GetComponent<Canvas>()->SetEnabled(false);
         },
         {"OnLow"}},
        {"a mask clips what lies outside it",
         [&](Pointing& t) {
             auto& canvas = RootCanvas("Canvas");
             t.ButtonAt("Under", canvas, at);
             auto& viewport = Element("Viewport", canvas, {100, 100}, {100, 100});
             viewport.AddComponent<RectMask2D>();
             // The button's own rect covers the tap, but outside the viewport.
             auto& inside = SceneObject::Create("Scrolled", &viewport);
             auto* rect = inside.GetRectTransform();
             rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
             rect->SetAnchoredPosition({490, 910});
             rect->SetSizeDelta({300, 300});
             inside.AddComponent<Image>();
             inside.AddComponent<Button>().OnClick += [&t] { t.clicks.push_back("Scrolled"); };
         },
         {"Under"}},
        {"an inactive element takes nothing",
         [&](Pointing& t) {
             auto& canvas = RootCanvas("Canvas");
             t.ButtonAt("Under", canvas, at);
             t.ButtonAt("Hidden", canvas, at).Owner().SetActive(false);
         },
         {"Under"}},
        {"a tap beside every element reaches nothing",
         [&](Pointing& t) {
             auto& canvas = RootCanvas("Canvas");
             t.ButtonAt("Far", canvas, {100, 100});
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Main().Reset();
        clicks.clear();
        c.build(*this);
        Tap(at);
        EXPECT_EQ(clicks, c.clicked);
    }
}

TEST_F(Pointing, AClickNeedsTheReleaseOnThePressedElement) {
    auto& canvas = RootCanvas("Canvas");
    ButtonAt("A", canvas, {300, 300});
    ButtonAt("B", canvas, {800, 300});
    SceneManager::Main().Layout();

    input.PointerDown(1, {300, 300});
    input.PointerUp(1, {800, 300});
    EXPECT_TRUE(clicks.empty());

    input.PointerDown(1, {300, 300});
    input.PointerMove(1, {305, 303});  // within the drag threshold: still a tap
    input.PointerUp(1, {305, 303});
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(Pointing, ADragReportsItsPixelDeltaAndCancelsTheClick) {
    auto& canvas = RootCanvas("Canvas");
    auto& map = Element("Map", canvas, {540, 960}, {1080, 1920});
    auto& drag = map.AddComponent<DragProbe>();
    ButtonAt("Marker", map, {540, 960});
    SceneManager::Main().Layout();

    input.PointerDown(7, {540, 960});
    input.PointerMove(7, {545, 960});  // below the threshold: nothing yet
    EXPECT_TRUE(drag.journal.empty());
    input.PointerMove(7, {560, 940});
    input.PointerMove(7, {600, 900});
    input.PointerUp(7, {600, 900});

    EXPECT_EQ(drag.journal, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_EQ(drag.total, Vector2(60, -60)) << "the deltas add up to the whole movement";
    EXPECT_TRUE(clicks.empty()) << "a drag is no tap";
    EXPECT_FALSE(input.IsPressed(7));
}

TEST_F(Pointing, PressedLooksFollowThePress) {
    auto& canvas = RootCanvas("Canvas");
    auto& button = ButtonAt("A", canvas, {300, 300});
    SceneManager::Main().Layout();
    input.PointerDown(1, {300, 300});
    EXPECT_TRUE(button.IsPressed());
    input.CancelAll();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_TRUE(clicks.empty()) << "a cancelled press does not click";
}

TEST_F(Pointing, SdlMouseAndFingerEventsArriveInScreenPixelsWithYUp) {
    auto& canvas = RootCanvas("Canvas");
    ButtonAt("Top", canvas, {540, 1800});  // near the top edge: y up
    SceneManager::Main().Layout();

    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 540;
    event.button.y = 120;  // SDL counts from the top
    EXPECT_TRUE(input.HandleSdlEvent(event));
    event.type = SDL_MOUSEBUTTONUP;
    input.HandleSdlEvent(event);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Top"}));

    // The mouse events SDL makes up from touches are dropped: the fingers come as well.
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(input.HandleSdlEvent(event));
    EXPECT_FALSE(input.IsPressed(PointerInput::MousePointerId));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 120.0f / 1920.0f;
    EXPECT_TRUE(input.HandleSdlEvent(finger));
    EXPECT_TRUE(input.IsPressed(3));
    finger.type = SDL_FINGERUP;
    input.HandleSdlEvent(finger);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Top", "Top"}));
}
