/*
 * Loads JSON templates into object trees that belong to no scene, then checks the bound component
 * fields, the copies made from a tree and the text of the errors. Panel and Badge declare field
 * lists that the loader follows, and the fixtures register both types before a template may name
 * them. Load gives back the root of the tree, and Instantiate copies it with references moved to
 * the copy. A template that does not fit its classes ends in a TemplateError whose message starts
 * with the template's name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Vexo::Engine;

namespace {

// The value 1 is left out on purpose of the mapping: a template gives the number 2 for Busy, so
// numbers are matched to enumerator values and not to positions.
enum class Mood { Calm = 0, Busy = 2 };

// A view-like component with one field of every kind a template can set.
class Panel : public TemplateComponent<Panel> {
public:
    // The same text stands as "type" in the templates and as the class name in the error messages.
    static constexpr std::string_view Name = "Panel";
    // Joins the required and the optional fields into one tuple, required ones first. A template
    // that leaves out a required field fails to load, while an absent optional field keeps the
    // member's initial value. The field list test below depends on this order, so a new member
    // must be added there too.
    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(Panel, close, title, window, stars, duration, count, shown, tint),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(Panel, mood, label));
    }

    Ref<Button> close;
    Ref<Text> title;
    Ref<SceneObject> window;
    std::vector<Ref<RectTransform>> stars;
    float duration = 0.0f;
    int count = 0;
    Vector2 shown;
    Color tint;
    Mood mood = Mood::Calm;
    // Left out of PanelTemplate, so this text must survive loading.
    std::string label = "default";
};

// References are written as paths of child names, here starting below the root that holds the
// Panel. The template gives every required field and one of the two optional ones, mood but not
// label.
const char* const PanelTemplate = R"({
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "Canvas", "sortingOrder": 5},
    {"type": "Panel", "close": {"ref": "Window/Close"}, "title": {"ref": "Window/Title"},
     "window": {"ref": "Window"}, "stars": [{"ref": "Window/Star"}, {"ref": "Window/Star2"}],
     "duration": 0.25, "count": 3, "shown": [10, -20], "tint": "#ff800080", "mood": 2}
  ],
  "children": [
    {"name": "Window", "components": [{"type": "Image", "color": [0, 0, 1]}],
     "children": [
       {"name": "Close", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
       {"name": "Title", "active": false, "components": [{"type": "Text", "text": "Boutique", "fontSize": 48}]},
       {"name": "Star"},
       {"name": "Star2"}
     ]}
  ]
})";

// Registers Panel before each test, because a template that names an unregistered type is refused
// as an unknown component type.
class TemplateLoading : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Main().Reset();
        ComponentTypes::Register<Panel>();
    }
    void TearDown() override { SceneManager::Main().Reset(); }
};

}  // namespace

TEST_F(TemplateLoading, BuildsTheTreeAndBindsEveryFieldKind) {
    const auto root = TemplateLoader::Load("ShopPopupView", PanelTemplate);
    // An assertion that stops the test, since the lines after it dereference the root.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "ShopPopupView");
    EXPECT_EQ(root->GetScene(), nullptr) << "a template lives outside every scene";

    auto* panel = root->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    // Compares addresses, so the reference must lead to the very button in this tree and not to an
    // equal one.
    EXPECT_EQ(panel->close.Get(), root->Find("Window/Close")->GetComponent<Button>());
    EXPECT_FALSE(panel->close->Interactable());
    EXPECT_EQ(panel->title->GetText(), "Boutique");
    // The title was still bound and found by path, so an inactive object can be the goal of a
    // reference.
    EXPECT_FALSE(root->Find("Window/Title")->ActiveSelf());
    EXPECT_EQ(panel->window.Get(), root->Find("Window"));
    // Stops the test on a wrong size, because the next line reads index 1.
    ASSERT_EQ(panel->stars.size(), 2u);
    EXPECT_EQ(panel->stars[1].Get(), root->Find("Window/Star2")->GetRectTransform());
    EXPECT_FLOAT_EQ(panel->duration, 0.25f);
    EXPECT_EQ(panel->count, 3);
    EXPECT_EQ(panel->shown, Vector2(10, -20));
    // The text "#ff800080" is read as red, green, blue, alpha: ff is 255, 80 is 128, 00 is 0 and
    // the last 80 is an alpha of 128.
    EXPECT_EQ(panel->tint, Color::FromBytes(255, 128, 0, 128));
    EXPECT_EQ(panel->mood, Mood::Busy);
    EXPECT_EQ(panel->label, "default") << "an optional field left out keeps its default";
    EXPECT_EQ(root->GetComponent<Canvas>()->SortingOrder(), 5);
    EXPECT_EQ(root->GetRectTransform()->AnchorMax(), Vector2(1, 1));
    // The template gives only three numbers, [0, 0, 1], and the alpha becomes 1.
    EXPECT_EQ(root->Find("Window")->GetComponent<Image>()->GetColor(), (Color{0, 0, 1, 1}));
}

// Two copies are made so that a reference left on the template, or on the other copy, would show
// up as a different address in at least one of them.
TEST_F(TemplateLoading, AnInstancePointsItsReferencesAtItsOwnObjects) {
    const auto root = TemplateLoader::Load("ShopPopupView", PanelTemplate);
    auto& first = SceneObject::Instantiate(*root);
    auto& second = SceneObject::Instantiate(*root);

    for (SceneObject* instance : {&first, &second}) {
        auto* panel = instance->GetComponent<Panel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->close.Get(), instance->Find("Window/Close")->GetComponent<Button>());
        EXPECT_EQ(panel->window.Get(), instance->Find("Window"));
        EXPECT_EQ(panel->stars[0].Get(), instance->Find("Window/Star")->GetRectTransform());
        EXPECT_EQ(panel->count, 3);
    }
    // The template's own references are untouched.
    EXPECT_EQ(root->GetComponent<Panel>()->window.Get(), root->Find("Window"));
}

// Needs no fixture, as it reads only the field list of the class and loads nothing.
TEST(TemplateFieldList, EachMemberBecomesAFieldOfItsNameInTheOrderListed) {
    const auto binders = TemplateFieldBinders<Panel>();
    std::vector<std::pair<std::string, bool>> fields;
    // Keeps just the name and the required flag, which can be compared as plain pairs and printed
    // by the test library on a mismatch.
    for (const auto& binder : binders) fields.emplace_back(binder.name, binder.required);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"close", true}, {"title", true}, {"window", true}, {"stars", true}, {"duration", true},
        {"count", true}, {"shown", true}, {"tint", true},   {"mood", false}, {"label", false}};
    EXPECT_EQ(fields, expected);
}

TEST_F(TemplateLoading, AMissingDeclaredFieldFailsNamingTheTemplateAndTheField) {
    // Gives every required field of Panel except close, so the missing field can only be that one.
    // The optional mood and label are absent as well and must not be named in the error.
    const char* const withoutClose = R"({
      "components": [{"type": "Panel", "title": {"ref": "T"}, "window": null, "stars": [],
                      "duration": 1, "count": 1, "shown": [0, 0], "tint": "#000000"}],
      "children": [{"name": "T", "components": [{"type": "Text"}]}]
    })";
    try {
        (void)TemplateLoader::Load("ShopPopupView", withoutClose);
        // Reached only when Load returns without throwing; FAIL then leaves the test at once.
        FAIL() << "the template loaded";
    } catch (const TemplateError& error) {
        // Compares the whole message, so any change to its wording has to be made here too.
        EXPECT_STREQ(error.what(),
                     "Template \"ShopPopupView\": field \"close\" of Panel on the root is missing");
    }
}

TEST_F(TemplateLoading, RefusesTemplatesThatDoNotFitTheirClasses) {
    struct Case {
        const char* name;
        const char* json;
        // A part of the expected message. The loop checks the template prefix separately, so a
        // fragment may start anywhere after it.
        const char* fragment;
    };
    // Each template holds one mistake, so the fragment shows which check refused it. For the range
    // case, 3000000000 is above 2147483647, the largest 32-bit signed number. For the colour case,
    // "#12345" has five digits, while the colours that load elsewhere in these tests have eight.
    const std::vector<Case> cases = {
        {"malformed JSON", R"({"components": [)", "Template \"Bad\": the JSON cannot be read"},
        {"unknown component type", R"({"components": [{"type": "Wobble"}]})",
         "the root names the unknown component type \"Wobble\""},
        {"unknown field", R"({"components": [{"type": "Image", "colour": "#ffffff"}]})",
         "field \"colour\" of Image on the root is not a field of Image"},
        {"value of the wrong kind", R"({"components": [{"type": "Text", "fontSize": "big"}]})",
         "field \"fontSize\" of Text on the root must be a number, not \"big\""},
        {"reference to a missing path",
         R"({"components": [{"type": "Button", "targetGraphic": {"ref": "Nope"}}]})",
         "field \"targetGraphic\" of Button on the root refers to \"Nope\", which the template does not "
         "hold"},
        {"reference to an object without the component",
         R"({"components": [{"type": "Button", "targetGraphic": {"ref": "A"}}], "children": [{"name": "A"}]})",
         "refers to \"A\", which has no"},
        {"whole number out of range", R"({"components": [{"type": "Canvas", "sortingOrder": 3000000000}]})",
         "field \"sortingOrder\" of Canvas on the root is out of range"},
        {"child without a name", R"({"children": [{"components": []}]})",
         "a child of the root has no \"name\""},
        {"unknown node key", R"({"children": [{"name": "A", "colour": 1}]})",
         "object \"A\" has an unknown key \"colour\""},
        {"bad colour text", R"({"components": [{"type": "Image", "color": "#12345"}]})", "must be a colour"},
        {"transform not first", R"({"components": [{"type": "Image"}, {"type": "RectTransform"}]})",
         "\"RectTransform\" must come first"},
    };
    for (const auto& c : cases) {
        // Adds the name of the case to any failure below, which would otherwise show only the same
        // line for each case.
        SCOPED_TRACE(c.name);
        try {
            (void)TemplateLoader::Load("Bad", c.json);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 when the message begins with the prefix and npos otherwise.
            EXPECT_EQ(std::string(error.what()).rfind("Template \"Bad\": ", 0), 0u) << error.what();
        }
    }
}

TEST_F(TemplateLoading, APlainTransformObjectTakesTransformProperties) {
    const auto root = TemplateLoader::Load(
        "Marker",
        R"({"components": [{"type": "Transform", "localPosition": [1, 2, 3], "localScale": [2, 2, 1]}]})");
    // Naming "Transform" as the first component gives the object a plain transform, so asking for
    // a RectTransform yields null.
    EXPECT_EQ(root->GetRectTransform(), nullptr);
    EXPECT_EQ(root->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(root->GetTransform().LocalScale(), Vector3(2, 2, 1));
}

namespace {

// The data type behind the "BadgeConfig" asset. Fields pairs each name in the asset with the
// member that receives it.
struct BadgeConfig {
    std::string title;
    int stars = 0;
    static constexpr auto Fields() {
        return std::make_tuple(Field("title", &BadgeConfig::title), Field("stars", &BadgeConfig::stars));
    }
};

// A component that takes a configuration asset and a sprite from the catalogue.
class Badge : public TemplateComponent<Badge> {
public:
    static constexpr std::string_view Name = "Badge";
    // Both fields are required; a template refers to their assets as {"asset": key} instead of
    // writing the values in place.
    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(Badge, config, icon); }
    std::shared_ptr<BadgeConfig> config;
    std::shared_ptr<Sprite> icon;
};

class TemplateAssets : public TemplateLoading {
protected:
    // Runs the base set-up first, then adds what only these tests need: the Badge type and a
    // catalogue that reads the fixture folder in the source tree.
    void SetUp() override {
        TemplateLoading::SetUp();
        ComponentTypes::Register<Badge>();
        Assets::SetCatalog(std::make_shared<FileAssetCatalog>(std::filesystem::path(VEXO_SOURCE_DIR) /
                                                              "tests" / "fixtures" / "assets"));
    }
    void TearDown() override {
        // The catalogue is set for the whole program, so it is taken away again before the base
        // tear-down; otherwise later tests would find these fixture assets.
        Assets::SetCatalog(nullptr);
        TemplateLoading::TearDown();
    }
};

}  // namespace

TEST_F(TemplateAssets, FieldsTakeCatalogueAssetsByKey) {
    const auto root = TemplateLoader::Load("BadgeView", R"({
      "components": [{"type": "Badge", "config": {"asset": "BadgeConfig"}, "icon": {"asset": "RedDot"}},
                     {"type": "Image", "sprite": {"asset": "RedDot"}}]})");
    auto* badge = root->GetComponent<Badge>();
    // Guards the two reads below, which follow the pointer.
    ASSERT_NE(badge->config, nullptr);
    // The title and the star count come from the fixture asset, not from the template, so editing
    // that asset changes what is expected here.
    EXPECT_EQ(badge->config->title, "Champion");
    EXPECT_EQ(badge->config->stars, 3);
    ASSERT_NE(badge->icon, nullptr);
    EXPECT_EQ(badge->icon->TextureRect().width, 4.0f);
    // The engine's own Image takes a sprite by the same kind of key as a component declared in a
    // test.
    EXPECT_NE(root->GetComponent<Image>()->GetSprite(), nullptr);
}

TEST_F(TemplateAssets, AnAssetTheCatalogueCannotGiveFailsTheTemplate) {
    try {
        (void)TemplateLoader::Load(
            "BadgeView", R"({"components": [{"type": "Badge", "config": {"asset": "Nope"}, "icon": null}]})");
        FAIL() << "loaded";
    } catch (const TemplateError& error) {
        // Looks for the text inside the message and not for equality, so the catalogue's own
        // reason may follow it.
        EXPECT_NE(std::string(error.what())
                      .find("Template \"BadgeView\": field \"config\" of Badge on the root refers to "
                            "the asset \"Nope\", which the catalogue cannot give"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(TemplateLoading, ScrollViewsAndLayoutGroupsTakeTheirSettings) {
    const auto root = TemplateLoader::Load("List", R"({
      "components": [{"type": "ScrollRect", "content": {"ref": "Viewport/Content"}, "viewport": {"ref": "Viewport"},
                      "horizontal": false, "movementType": 2}],
      "children": [{"name": "Viewport", "components": [{"type": "RectMask2D"}], "children": [
        {"name": "Content", "components": [{"type": "VerticalLayoutGroup", "spacing": 12, "padding": [1, 2, 3, 4]}]}]}]})");
    auto* scroll = root->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->Content(), root->Find("Viewport/Content")->GetRectTransform());
    EXPECT_FALSE(scroll->Horizontal());
    // The template writes the movement type as the number 2, which must keep meaning Clamped.
    EXPECT_EQ(scroll->Movement(), ScrollRect::MovementType::Clamped);
    auto* list = root->Find("Viewport/Content")->GetComponent<VerticalLayoutGroup>();
    EXPECT_FLOAT_EQ(list->Spacing(), 12.0f);
    // Bottom is the last of the four padding numbers [1, 2, 3, 4].
    EXPECT_FLOAT_EQ(list->Padding().bottom, 4.0f);

    // An instance scrolls its own content.
    auto& instance = SceneObject::Instantiate(*root);
    // References held by engine components are moved to the copy just as Panel's are; otherwise
    // the copy would scroll the template's content.
    EXPECT_EQ(instance.GetComponent<ScrollRect>()->Content(),
              instance.Find("Viewport/Content")->GetRectTransform());
}
