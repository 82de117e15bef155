/*
 * Checks how scene objects wake, update, order themselves, change parents, get found, get cloned
 * and die. Everything goes through the shared scene manager, which the fixture resets around each
 * test. A small probe component notes its callbacks in the fixture's journal, so a test can
 * compare the exact order of calls with a list. Destruction has two steps: references turn empty
 * at once, while CollectDestroyed is a separate call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Vexo::Engine;

namespace {

// Records lifecycle calls into a shared journal.
class Probe : public ComponentOf<Probe> {
public:
    static constexpr std::string_view Name = "Probe";
    // Without a journal the probe still counts updates but notes nothing. The journal is borrowed
    // and must outlive the probe, because OnDestroy writes to it; the fixture's member does, since
    // TearDown resets the scenes before the fixture itself goes.
    explicit Probe(std::vector<std::string>* journal = nullptr, std::string tag = {})
        : journal_(journal), tag_(std::move(tag)) {}
    Ref<SceneObject> target;  // a reference that clones must remap
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDestroy() override { Note("OnDestroy"); }
    // A target inside the cloned tree is switched to its copy; one outside the tree is left as it
    // was.
    void RemapReferences(const CloneMap& map) override { target.Remap(map); }

private:
    void Note(const char* what) {
        if (journal_ != nullptr) journal_->push_back(tag_ + ":" + what);
    }
    std::vector<std::string>* journal_;
    std::string tag_;
};

class SceneGraph : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::Main().Reset(); }
    void TearDown() override { SceneManager::Main().Reset(); }
    std::vector<std::string> journal;
};

std::vector<std::string> Names(const SceneObject& parent) {
    std::vector<std::string> out;
    for (const auto& c : parent.Children()) out.push_back(c->Name());
    return out;
}

}  // namespace

TEST_F(SceneGraph, LifecycleFollowsActiveInHierarchy) {
    auto& root = SceneObject::Create("Root");
    auto& child = SceneObject::Create("Child", &root);
    root.SetActive(false);
    // The child is active itself but not in the hierarchy, so Awake has to wait for the parent.
    auto& probe = child.AddComponent<Probe>(&journal, "c");
    EXPECT_TRUE(journal.empty()) << "an object under an inactive parent does not wake";
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    // Activation brings Awake and OnEnable, and the one Update brings Start and a single count.
    // Toggling the component repeats OnDisable and OnEnable but not Awake, and destruction sends
    // OnDisable ahead of OnDestroy.
    root.SetActive(true);
    SceneManager::Main().Update();
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    SceneObject::Destroy(root);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:OnDisable",
                                                 "c:OnEnable", "c:OnDisable", "c:OnDestroy"}));
    // Reading the probe here relies on its storage lasting beyond the Destroy call.
    EXPECT_EQ(probe.updates, 1);
}

TEST_F(SceneGraph, UpdateSkipsInactiveAndDisabled) {
    auto& a = SceneObject::Create("A");
    auto& b = SceneObject::Create("B");
    auto& pa = a.AddComponent<Probe>();
    auto& pb = b.AddComponent<Probe>();
    b.SetActive(false);
    SceneManager::Main().Update();
    // The first frame has already counted once, so a disabled probe must still show 1 after the
    // second.
    pa.SetEnabled(false);
    SceneManager::Main().Update();
    EXPECT_EQ(pa.updates, 1);
    EXPECT_EQ(pb.updates, 0);
}

// Forces a layout from inside its own update, as code that measures the screen does.
class ForcesLayout : public ComponentOf<ForcesLayout> {
public:
    static constexpr std::string_view Name = "ForcesLayout";
    ForcesLayout() = default;
    ForcesLayout(const ForcesLayout&) = default;

protected:
    // Starts a second walk over the scene while the manager is still inside its own.
    void Update() override { SceneManager::Main().Layout(); }
};

TEST_F(SceneGraph, AWalkInsideAnUpdateLeavesTheFrameWhole) {
    auto& first = SceneObject::Create("First");
    first.AddComponent<ForcesLayout>();
    auto& later = SceneObject::Create("Later");
    // Deep sits under an object made after the one that forces the layout, so the outer walk
    // should still have it ahead when the inner walk runs. A lost place would show as 0 updates, a
    // repeated one as 2.
    auto& deep = SceneObject::Create("Deep", &later).AddComponent<Probe>();
    SceneManager::Main().Update();
    EXPECT_EQ(deep.updates, 1);
}

// A template belongs to no scene, so its components get no callbacks, neither when they are added
// nor on a manager update.
TEST_F(SceneGraph, TemplatesNeverWake) {
    auto tpl = SceneObject::CreateTemplate("Popup");
    tpl->AddComponent<Probe>(&journal, "t");
    EXPECT_FALSE(tpl->ActiveInHierarchy());
    EXPECT_EQ(tpl->GetScene(), nullptr);
    SceneManager::Main().Update();
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneGraph, SiblingOrderAndPaths) {
    auto& root = SceneObject::Create("Root");
    auto& a = SceneObject::Create("A", &root);
    SceneObject::Create("B", &root);
    auto& c = SceneObject::Create("C", &root);
    auto& deep = SceneObject::Create("Deep", &c);

    // From A, B, C, moving C to 0 gives C, A, B, and sending A last gives C, B, A. Indices out of
    // range are clamped: -5 means the front, and 99 becomes 2, the last place of three.
    c.SetSiblingIndex(0);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"C", "A", "B"}));
    a.SetAsLastSibling();
    EXPECT_EQ(Names(root), (std::vector<std::string>{"C", "B", "A"}));
    a.SetSiblingIndex(-5);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"A", "C", "B"}));
    a.SetSiblingIndex(99);
    EXPECT_EQ(a.SiblingIndex(), 2);

    // Find on an object takes a path below it, without its own name; Path and the manager's Find
    // start with the root's name.
    EXPECT_EQ(root.Find("C/Deep"), &deep);
    EXPECT_EQ(root.Find("C/Nope"), nullptr);
    EXPECT_EQ(deep.Path(), "Root/C/Deep");
    EXPECT_EQ(SceneManager::Main().Find("Root/C/Deep"), &deep);
}

TEST_F(SceneGraph, ReparentingRefusesCyclesAndKeepsWorldPlace) {
    auto& a = SceneObject::Create("A", nullptr, TransformKind::Plain);
    auto& b = SceneObject::Create("B", &a, TransformKind::Plain);
    a.GetTransform().SetLocalPosition({10, 20, 0});
    b.GetTransform().SetLocalPosition({1, 2, 0});

    // The call leaves a as a root; accepting it would make each object the other's ancestor.
    a.SetParent(&b);  // b is a's descendant
    EXPECT_EQ(a.Parent(), nullptr);

    // Keeps the world place: under a at (10, 20), local (1, 2) is world (11, 22), which becomes
    // the new local position.
    b.SetParent(nullptr, true);
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_EQ(b.GetTransform().Position(), (Vector3{11, 22, 0}));
    // Keeps the local place instead, so (11, 22) under a at (10, 20) ends up at (21, 42).
    b.SetParent(&a, false);
    EXPECT_EQ(b.GetTransform().Position(), (Vector3{21, 42, 0}));
}

TEST_F(SceneGraph, ComponentLookups) {
    auto& root = SceneObject::Create("Root");
    root.AddComponent<Canvas>();
    auto& mid = SceneObject::Create("Mid", &root);
    // Hidden comes before Leaf among the children, so a search that ignored the active state would
    // return its image first.
    auto& hidden = SceneObject::Create("Hidden", &mid);
    auto& leaf = SceneObject::Create("Leaf", &mid);
    auto& hiddenImage = hidden.AddComponent<Image>();
    auto& leafImage = leaf.AddComponent<Image>();
    hidden.SetActive(false);

    EXPECT_EQ(leaf.GetComponentInParent<Canvas>(), root.GetComponent<Canvas>());
    EXPECT_EQ(leaf.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Image>(), &leafImage) << "inactive objects are skipped";
    EXPECT_EQ(root.GetComponentInChildren<Image>(true), &hiddenImage);
    EXPECT_EQ(root.GetComponentsInChildren<Image>(true), (std::vector<Image*>{&hiddenImage, &leafImage}));
    EXPECT_EQ(root.GetComponentsInChildren<Image>(), (std::vector<Image*>{&leafImage}));
    // Base-class lookups find derived components.
    EXPECT_EQ(leaf.GetComponent<Graphic>(), &leafImage);
    EXPECT_NE(leaf.GetRectTransform(), nullptr);
    EXPECT_EQ(leaf.GetComponent<Transform>(), &leaf.GetTransform());
    // Lookups skip what cannot be a T by its engine kind, and still tell apart two of a kind.
    auto& label = leaf.AddComponent<Text>();
    EXPECT_EQ(leaf.GetComponent<Text>(), &label);
    EXPECT_EQ(leaf.GetComponents<Graphic>(), (std::vector<Graphic*>{&leafImage, &label}));
    // Objects get a rect transform by default; the plain kind has none, even under a parent that
    // has one, and lookups then give null.
    auto& plain = SceneObject::Create("Plain", &root, TransformKind::Plain);
    EXPECT_EQ(plain.GetRectTransform(), nullptr);
    EXPECT_EQ(plain.GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(leaf.GetComponent<RectTransform>(), leaf.GetRectTransform());
    auto& copy = SceneObject::Instantiate(leaf, &root);
    EXPECT_EQ(copy.GetComponent<RectTransform>(), copy.GetRectTransform());
    EXPECT_NE(copy.GetRectTransform(), nullptr);
    EXPECT_EQ(copy.GetComponentInParent<Canvas>(), root.GetComponent<Canvas>());
}

TEST_F(SceneGraph, DestroyedThingsEqualNone) {
    auto& root = SceneObject::Create("Root");
    auto& child = SceneObject::Create("Child", &root);
    auto& image = child.AddComponent<Image>();
    Ref<SceneObject> childRef = &child;
    Ref<Image> imageRef = &image;
    // A reference converts to one of a base class and turns empty together with the original.
    Ref<Graphic> graphicRef = imageRef;
    EXPECT_TRUE(childRef);
    EXPECT_EQ(graphicRef.Get(), &image);

    SceneObject::Destroy(root);
    // At once, not at the end of the frame.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(imageRef, nullptr);
    EXPECT_FALSE(graphicRef);
    EXPECT_TRUE(SceneManager::Main().ActiveScene().Roots().empty());
    // References must go on reading as none after collection too, not only between Destroy and
    // this call.
    SceneManager::Main().CollectDestroyed();
    EXPECT_FALSE(childRef);

    auto& other = SceneObject::Create("Other");
    auto& button = other.AddComponent<Button>();
    Ref<Button> buttonRef = &button;
    button.Destroy();
    EXPECT_FALSE(buttonRef);
    EXPECT_EQ(other.GetComponent<Button>(), nullptr);
    other.GetTransform().Destroy();  // refused: the transform goes with its object
    EXPECT_EQ(other.GetComponent<Transform>(), &other.GetTransform());
}

TEST_F(SceneGraph, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    auto& outside = SceneObject::Create("Outside");
    auto tpl = SceneObject::CreateTemplate("Tpl");
    auto& icon = SceneObject::Create("Icon", tpl.get());
    auto& iconImage = icon.AddComponent<Image>();
    auto& button = tpl->AddComponent<Button>();
    button.SetTargetGraphic(&iconImage);
    auto& inner = tpl->AddComponent<Probe>(&journal, "clone");
    // This target lies inside the template and the next probe's lies outside it, to tell remapped
    // references from kept ones.
    inner.target = &icon;
    auto& outer = icon.AddComponent<Probe>();
    outer.target = &outside;
    tpl->GetRectTransform()->SetAnchoredPosition({5, 6});
    icon.SetActive(false);
    int clicks = 0;
    button.OnClick += [&] { ++clicks; };

    auto& parent = SceneObject::Create("Parent");
    SceneObject::Create("First", &parent);
    SceneObject::Create("Second", &parent);
    // The position is a world position, and the last argument is the sibling index: 1 puts the
    // copy between the two children.
    auto& copy = SceneObject::Instantiate(*tpl, &parent, {100, 200, 0}, Quaternion::Identity(), 1);

    EXPECT_EQ(Names(parent), (std::vector<std::string>{"First", "Tpl", "Second"}));
    EXPECT_EQ(copy.GetTransform().Position(), (Vector3{100, 200, 0}));
    SceneObject* copyIcon = copy.Find("Icon");
    ASSERT_NE(copyIcon, nullptr);
    EXPECT_NE(copyIcon, &icon);
    EXPECT_FALSE(copyIcon->ActiveSelf());
    EXPECT_EQ(copy.GetComponent<Button>()->TargetGraphic(), copyIcon->GetComponent<Image>());
    EXPECT_EQ(copy.GetComponent<Probe>()->target.Get(), copyIcon);
    EXPECT_EQ(copyIcon->GetComponent<Probe>()->target.Get(), &outside);
    // The copied probe shares the journal and tag, so a single pair of entries shows that the copy
    // woke and the template did not.
    EXPECT_EQ(journal, (std::vector<std::string>{"clone:Awake", "clone:OnEnable"}));
    copy.GetComponent<Button>()->Press();
    EXPECT_EQ(clicks, 0) << "listeners stay with the original";
    // The template is untouched.
    EXPECT_EQ(tpl->ChildCount(), 1u);
    EXPECT_EQ(button.TargetGraphic(), &iconImage);

    // With no parent or position given, the copy keeps the template's anchored position and
    // becomes a root of the active scene.
    auto& plain = SceneObject::Instantiate(*tpl);
    EXPECT_EQ(plain.GetRectTransform()->AnchoredPosition(), (Vector2{5, 6}));
    EXPECT_EQ(plain.Parent(), nullptr);
    EXPECT_EQ(plain.GetScene(), &SceneManager::Main().ActiveScene());
}

TEST_F(SceneGraph, SingleLoadKeepsPersistentObjects) {
    auto& manager = SceneManager::Main();
    auto& kept = SceneObject::Create("[Kept]");
    kept.DontDestroyOnLoad();
    auto& lost = SceneObject::Create("Lost");
    Ref<SceneObject> keptRef = &kept, lostRef = &lost;

    Scene& additive = manager.LoadScene("Extra", LoadSceneMode::Additive);
    // New objects go into the active scene, so InExtra dies with this one, while Lost stays in the
    // scene it was made in.
    manager.SetActiveScene(additive);
    auto& extra = SceneObject::Create("InExtra");
    EXPECT_EQ(extra.GetScene(), &additive);
    Ref<SceneObject> extraRef = &extra;
    manager.UnloadScene(additive);
    EXPECT_FALSE(extraRef);
    EXPECT_TRUE(lostRef);

    // Without a mode the load replaces the scenes: Lost goes, and the object marked to persist
    // stays and is still active.
    manager.LoadScene("Next");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
    EXPECT_TRUE(kept.ActiveInHierarchy());
    EXPECT_EQ(manager.ActiveScene().Name(), "Next");
}

TEST_F(SceneGraph, DestroyInsideOwnCallbackIsSafe) {
    auto& popup = SceneObject::Create("Popup");
    auto& button = popup.AddComponent<Button>();
    // Press is still running when this destroys its button, so the button's storage has to last
    // until the call returns, and here until IsInteractable is asked afterwards.
    button.OnClick += [&] { popup.Destroy(); };
    Ref<SceneObject> ref = &popup;
    button.Press();  // the handler destroys the object that owns the running button
    EXPECT_FALSE(ref);
    EXPECT_FALSE(button.IsInteractable());
}
