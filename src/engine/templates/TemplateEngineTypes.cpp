// The engine's components as view templates name them, with the properties a template sets.
// Every property is optional: an absent one keeps the component's default.

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/CircleCollider2D.h"
#include "engine/world2d/ParticleSystem.h"
#include "engine/world2d/SpriteRenderer.h"
#include "engine/world2d/TextRenderer2D.h"

namespace Vexo::Engine {

namespace {

// Describes one template key: C is the component class, V the type its JSON value is read as, and
// the setter puts that value on the component. C and V cannot be deduced from a name and a lambda,
// so calls spell them out and leave only Setter to the compiler. The name is a view, and the calls
// here pass string literals, whose characters last as long as the program.
template <class C, class V, class Setter>
auto Property(std::string_view name, Setter setter) {
    return TemplateProperty<C, V>(name, std::move(setter));
}

// Properties every component has.
template <class C>
auto ComponentProperties() {
    // A tuple even for a single property, because the helpers below join their lists with
    // std::tuple_cat. It is a template on C so that the setter gets the concrete component class.
    return std::make_tuple(Property<C, bool>("enabled", [](C& c, bool v) { c.SetEnabled(v); }));
}

// The properties shared by Transform and RectTransform. They do not build on ComponentProperties,
// so "enabled" is not a key of either transform type. All three values are local, relative to the
// parent object; a template has no key here for a world position or rotation.
template <class C>
auto TransformProperties() {
    return std::make_tuple(
        Property<C, Vector3>("localPosition", [](C& c, Vector3 v) { c.SetLocalPosition(v); }),
        Property<C, Quaternion>("localRotation", [](C& c, Quaternion v) { c.SetLocalRotation(v); }),
        Property<C, Vector3>("localScale", [](C& c, Vector3 v) { c.SetLocalScale(v); }));
}

// Extends the common properties for the drawn UI components, Image and Text. World renderers such
// as SpriteRenderer do not use this list: they declare "color" themselves and have no
// "raycastTarget" key.
template <class C>
auto GraphicProperties() {
    return std::tuple_cat(
        ComponentProperties<C>(),
        std::make_tuple(Property<C, Color>("color", [](C& c, Color v) { c.SetColor(v); }),
                        Property<C, bool>("raycastTarget", [](C& c, bool v) { c.SetRaycastTarget(v); })));
}

// Shared by Button and Toggle. A key added here appears on both.
template <class C>
auto SelectableProperties() {
    // "targetGraphic" is read as a Ref and resolved with Get() when the setter runs, so the
    // component receives what the reference points to at that moment. The three colours are
    // separate keys, and a template may set one and keep the component's defaults for the others.
    return std::tuple_cat(
        ComponentProperties<C>(),
        std::make_tuple(Property<C, bool>("interactable", [](C& c, bool v) { c.SetInteractable(v); }),
                        Property<C, Ref<Graphic>>("targetGraphic",
                                                  [](C& c, Ref<Graphic> v) { c.SetTargetGraphic(v.Get()); }),
                        Property<C, Color>("normalColor", [](C& c, Color v) { c.SetNormalColor(v); }),
                        Property<C, Color>("pressedColor", [](C& c, Color v) { c.SetPressedColor(v); }),
                        Property<C, Color>("disabledColor", [](C& c, Color v) { c.SetDisabledColor(v); })));
}

// The base list for the line and grid layout groups. "spacing" is left out because its type
// differs between them: one float for a line, a Vector2 for a grid.
template <class C>
auto LayoutGroupProperties() {
    return std::tuple_cat(
        ComponentProperties<C>(),
        std::make_tuple(Property<C, std::vector<float>>("padding",
                                                        [](C& c, std::vector<float> v) {
                                                            // [left, right, top, bottom]
                                                            v.resize(4, 0.0f);
                                                            // The resize above makes these four indexes valid
                                                            // for a list of any length. Missing entries become 0
                                                            // and extra ones are dropped: a padding of 8, 12
                                                            // gives left 8, right 12, top 0 and bottom 0, and an
                                                            // empty list gives no padding at all.
                                                            c.SetPadding(RectOffset{v[0], v[1], v[2], v[3]});
                                                        }),
                        Property<C, TextAlignment>("childAlignment",
                                                   [](C& c, TextAlignment v) { c.SetChildAlignment(v); })));
}

// Adds what a horizontal and a vertical group have in common.
template <class C>
auto LineLayoutProperties() {
    // The control and expand setters take an axis index, 0 for width and 1 for height, so each
    // pair of keys calls one setter with a different index. The same numbering is used for
    // LayoutElement's sizes below; mixing the two up would swap width and height without a compile
    // error.
    return std::tuple_cat(
        LayoutGroupProperties<C>(),
        std::make_tuple(
            Property<C, float>("spacing", [](C& c, float v) { c.SetSpacing(v); }),
            Property<C, bool>("childControlWidth", [](C& c, bool v) { c.SetChildControl(0, v); }),
            Property<C, bool>("childControlHeight", [](C& c, bool v) { c.SetChildControl(1, v); }),
            Property<C, bool>("childForceExpandWidth", [](C& c, bool v) { c.SetChildForceExpand(0, v); }),
            Property<C, bool>("childForceExpandHeight", [](C& c, bool v) { c.SetChildForceExpand(1, v); }),
            Property<C, bool>("reverseArrangement", [](C& c, bool v) { c.SetReverseArrangement(v); })));
}

// Lets the calls below name only the component class, with the tuple type deduced from the
// argument. RegisterWith turns each property into a binder, in tuple order, and stores them under
// C::Name with a factory that makes a C by default construction, so C needs both a Name and a
// default constructor.
template <class C, class Fields>
void RegisterType(const Fields& fields, bool isTransform = false) {
    ComponentTypes::RegisterWith<C>(fields, isTransform);
}

}  // namespace

// Called from the static initialiser in ComponentTypes::Find, so nothing in here may look a type
// up through Find or EnsureRegistered. RegisterType keeps to this, as it ends in Register, which
// writes to the table directly. To let templates name another engine component, add a call here
// with its property list; a property that is not in the list has no binder.
void RegisterEngineComponentTypes() {
    // The final true marks a transform kind: the object's transform is configured in place.
    // Leaving it out would make the entry look like an ordinary component to add.
    RegisterType<Transform>(TransformProperties<Transform>(), true);
    // Takes the shared transform keys first, instantiated for RectTransform so that their setters
    // are called on that class, then adds the rectangle's own. SetLocalPosition is virtual in
    // Transform, so "localPosition" reaches an override where there is one. This kind too must
    // carry the true flag.
    RegisterType<RectTransform>(
        std::tuple_cat(
            TransformProperties<RectTransform>(),
            std::make_tuple(
                Property<RectTransform, Vector2>("anchorMin",
                                                 [](RectTransform& c, Vector2 v) { c.SetAnchorMin(v); }),
                Property<RectTransform, Vector2>("anchorMax",
                                                 [](RectTransform& c, Vector2 v) { c.SetAnchorMax(v); }),
                Property<RectTransform, Vector2>(
                    "anchoredPosition", [](RectTransform& c, Vector2 v) { c.SetAnchoredPosition(v); }),
                Property<RectTransform, Vector2>("sizeDelta",
                                                 [](RectTransform& c, Vector2 v) { c.SetSizeDelta(v); }),
                Property<RectTransform, Vector2>("pivot", [](RectTransform& c, Vector2 v) { c.SetPivot(v); }),
                Property<RectTransform, Vector2>("offsetMin",
                                                 [](RectTransform& c, Vector2 v) { c.SetOffsetMin(v); }),
                Property<RectTransform, Vector2>("offsetMax",
                                                 [](RectTransform& c, Vector2 v) { c.SetOffsetMax(v); }))),
        true);

    RegisterType<Canvas>(std::tuple_cat(
        ComponentProperties<Canvas>(), std::make_tuple(Property<Canvas, int>(
                                           "sortingOrder", [](Canvas& c, int v) { c.SetSortingOrder(v); }))));
    // Some keys differ from the setters they reach: "screenMatchMode" calls SetMatchMode, and
    // "scaleFactor" calls SetConstantScaleFactor. Renaming a setter therefore leaves templates
    // alone, while renaming a key breaks the templates that use it.
    RegisterType<CanvasScaler>(std::tuple_cat(
        ComponentProperties<CanvasScaler>(),
        std::make_tuple(
            Property<CanvasScaler, bool>("scaleWithScreenSize",
                                         [](CanvasScaler& c, bool v) {
                                             // The template gives a flag where the component has
                                             // an enum, so just these two modes can be chosen.
                                             // Writing false is not the same as leaving the key
                                             // out: false selects ConstantPixelSize, while an
                                             // absent key keeps the component's default mode.
                                             c.SetMode(v ? CanvasScaler::ScaleMode::ScaleWithScreenSize
                                                         : CanvasScaler::ScaleMode::ConstantPixelSize);
                                         }),
            Property<CanvasScaler, Vector2>("referenceResolution",
                                            [](CanvasScaler& c, Vector2 v) { c.SetReferenceResolution(v); }),
            Property<CanvasScaler, float>("matchWidthOrHeight",
                                          [](CanvasScaler& c, float v) { c.SetMatchWidthOrHeight(v); }),
            Property<CanvasScaler, CanvasScaler::ScreenMatchMode>(
                "screenMatchMode",
                [](CanvasScaler& c, CanvasScaler::ScreenMatchMode v) { c.SetMatchMode(v); }),
            Property<CanvasScaler, float>("scaleFactor",
                                          [](CanvasScaler& c, float v) { c.SetConstantScaleFactor(v); }))));
    // "interactable" is also a key of Button and Toggle. There is no clash, since each type has
    // its own field list; here the value goes to the group.
    RegisterType<CanvasGroup>(std::tuple_cat(
        ComponentProperties<CanvasGroup>(),
        std::make_tuple(
            Property<CanvasGroup, float>("alpha", [](CanvasGroup& c, float v) { c.SetAlpha(v); }),
            Property<CanvasGroup, bool>("interactable", [](CanvasGroup& c, bool v) { c.SetInteractable(v); }),
            Property<CanvasGroup, bool>("blocksRaycasts",
                                        [](CanvasGroup& c, bool v) { c.SetBlocksRaycasts(v); }),
            Property<CanvasGroup, bool>("ignoreParentGroups",
                                        [](CanvasGroup& c, bool v) { c.SetIgnoreParentGroups(v); }))));

    // "sprite" is read through TemplateValue for a shared Sprite: an asset object naming a
    // catalogue key loads that entry, and JSON null is read as a null pointer. An entry that
    // cannot be loaded is reported through the read context's Fail. The pointer is moved into the
    // setter to spare a reference count change.
    RegisterType<Image>(std::tuple_cat(
        GraphicProperties<Image>(),
        std::make_tuple(
            Property<Image, std::shared_ptr<Sprite>>(
                "sprite", [](Image& c, std::shared_ptr<Sprite> v) { c.SetSprite(std::move(v)); }),
            Property<Image, bool>("flipX", [](Image& c, bool v) { c.SetFlipX(v); }),
            Property<Image, bool>("flipY", [](Image& c, bool v) { c.SetFlipY(v); }),
            Property<Image, bool>("preserveAspect", [](Image& c, bool v) { c.SetPreserveAspect(v); }),
            Property<Image, bool>("sliced", [](Image& c, bool v) {
                // Two image types are offered through one flag; false asks for Simple explicitly.
                c.SetType(v ? Image::Type::Sliced : Image::Type::Simple);
            }))));
    // The font style is one set of flags in the component, but a template sees separate "bold" and
    // "italic" keys. Each setter therefore reads the current style and changes its own bit.
    RegisterType<Text>(std::tuple_cat(
        GraphicProperties<Text>(),
        std::make_tuple(
            Property<Text, std::string>("text", [](Text& c, std::string v) { c.SetText(std::move(v)); }),
            Property<Text, float>("fontSize", [](Text& c, float v) { c.SetFontSize(v); }),
            Property<Text, bool>("bold",
                                 [](Text& c, bool v) {
                                     // Setting or clearing just this bit keeps the other flags, so
                                     // the order in which the two keys are applied does not
                                     // matter. On an italic text, true gives bold and italic
                                     // together, and false leaves it italic.
                                     c.SetStyle(v ? (c.Style() | FontStyleBold)
                                                  : (c.Style() & ~FontStyleBold));
                                 }),
            Property<Text, bool>("italic",
                                 [](Text& c, bool v) {
                                     // The same for the italic bit. Starting from bold and italic,
                                     // false leaves bold alone; assigning FontStyleItalic outright
                                     // would lose a "bold" set before it.
                                     c.SetStyle(v ? (c.Style() | FontStyleItalic)
                                                  : (c.Style() & ~FontStyleItalic));
                                 }),
            Property<Text, TextAlignment>("alignment", [](Text& c, TextAlignment v) { c.SetAlignment(v); }),
            Property<Text, bool>("wordWrapping", [](Text& c, bool v) { c.SetWordWrapping(v); }),
            Property<Text, bool>("richText", [](Text& c, bool v) { c.SetRichText(v); }),
            Property<Text, float>("lineSpacing", [](Text& c, float v) { c.SetLineSpacing(v); }))));
    RegisterType<Mask>(
        std::tuple_cat(ComponentProperties<Mask>(),
                       std::make_tuple(Property<Mask, bool>(
                           "showMaskGraphic", [](Mask& c, bool v) { c.SetShowMaskGraphic(v); }))));
    // No keys of its own, but it still has to be registered: a template can name a component only
    // if Find knows it.
    RegisterType<RectMask2D>(ComponentProperties<RectMask2D>());

    // The selectable keys are all a button takes. None of them names an action for a click.
    RegisterType<Button>(SelectableProperties<Button>());
    // The whole list of trigger types is passed on in one call. It holds types only; what happens
    // on each event is not part of this property.
    RegisterType<EventTrigger>(std::tuple_cat(
        ComponentProperties<EventTrigger>(),
        std::make_tuple(Property<EventTrigger, std::vector<EventTriggerType>>(
            "entries",
            [](EventTrigger& c, std::vector<EventTriggerType> v) { c.SetEntries(std::move(v)); }))));
    // "isOn" uses the setter without notification, so that giving a toggle its starting state is
    // not reported as a change. "graphic" is a reference apart from "targetGraphic", which comes
    // with the selectable keys, and a template that needs both must set both.
    RegisterType<Toggle>(std::tuple_cat(
        SelectableProperties<Toggle>(),
        std::make_tuple(Property<Toggle, bool>("isOn", [](Toggle& c, bool v) { c.SetIsOnWithoutNotify(v); }),
                        Property<Toggle, Ref<Graphic>>(
                            "graphic", [](Toggle& c, Ref<Graphic> v) { c.SetGraphic(v.Get()); }))));

    // Each size key carries both axes in one Vector2, x for width and y for height, while the
    // component stores them per axis. A template that gives a size therefore writes both axes, and
    // cannot leave one at its default by this key.
    RegisterType<LayoutElement>(std::tuple_cat(
        ComponentProperties<LayoutElement>(),
        std::make_tuple(Property<LayoutElement, bool>("ignoreLayout",
                                                      [](LayoutElement& c, bool v) { c.SetIgnoreLayout(v); }),
                        Property<LayoutElement, Vector2>("minSize",
                                                         [](LayoutElement& c, Vector2 v) {
                                                             // Axis 0 is width: a minSize of 120, 40 stores 120
                                                             // here and 40 on the next line.
                                                             c.SetMinSize(0, v.x);
                                                             c.SetMinSize(1, v.y);
                                                         }),
                        Property<LayoutElement, Vector2>("preferredSize",
                                                         [](LayoutElement& c, Vector2 v) {
                                                             // Split in the same way: x to axis 0, y to axis 1.
                                                             c.SetPreferredSize(0, v.x);
                                                             c.SetPreferredSize(1, v.y);
                                                         }),
                        Property<LayoutElement, Vector2>("flexibleSize", [](LayoutElement& c, Vector2 v) {
                            // A flexibleSize of 1, 0 stores 1 for the width and 0 for the height.
                            c.SetFlexibleSize(0, v.x);
                            c.SetFlexibleSize(1, v.y);
                        }))));
    // Both line groups accept the same keys, so a template can change from one to the other by the
    // type name alone. The direction comes from the class, not from a property.
    RegisterType<HorizontalLayoutGroup>(LineLayoutProperties<HorizontalLayoutGroup>());
    RegisterType<VerticalLayoutGroup>(LineLayoutProperties<VerticalLayoutGroup>());
    // Builds on LayoutGroupProperties and not on the line version, so the child control, expand
    // and reverse keys do not exist for a grid. Its "spacing" is a Vector2 with a value per axis,
    // and a line group's single number is a different type. "constraint" and "constraintCount" are
    // independent keys; setting one does not touch the other here.
    RegisterType<GridLayoutGroup>(std::tuple_cat(
        LayoutGroupProperties<GridLayoutGroup>(),
        std::make_tuple(
            Property<GridLayoutGroup, Vector2>("cellSize",
                                               [](GridLayoutGroup& c, Vector2 v) { c.SetCellSize(v); }),
            Property<GridLayoutGroup, Vector2>("spacing",
                                               [](GridLayoutGroup& c, Vector2 v) { c.SetSpacing(v); }),
            Property<GridLayoutGroup, GridLayoutGroup::Corner>(
                "startCorner", [](GridLayoutGroup& c, GridLayoutGroup::Corner v) { c.SetStartCorner(v); }),
            Property<GridLayoutGroup, GridLayoutGroup::Axis>(
                "startAxis", [](GridLayoutGroup& c, GridLayoutGroup::Axis v) { c.SetStartAxis(v); }),
            Property<GridLayoutGroup, GridLayoutGroup::Constraint>(
                "constraint", [](GridLayoutGroup& c, GridLayoutGroup::Constraint v) { c.SetConstraint(v); }),
            Property<GridLayoutGroup, int>("constraintCount",
                                           [](GridLayoutGroup& c, int v) { c.SetConstraintCount(v); }))));
    // "content" and "viewport" are typed references to a RectTransform, resolved with Get() as the
    // setters run. The two direction flags are separate, so a template can allow either, both or
    // neither. "movementType" is read as the nested enum and goes to SetMovement.
    RegisterType<ScrollRect>(std::tuple_cat(
        ComponentProperties<ScrollRect>(),
        std::make_tuple(
            Property<ScrollRect, Ref<RectTransform>>(
                "content", [](ScrollRect& c, Ref<RectTransform> v) { c.SetContent(v.Get()); }),
            Property<ScrollRect, Ref<RectTransform>>(
                "viewport", [](ScrollRect& c, Ref<RectTransform> v) { c.SetViewport(v.Get()); }),
            Property<ScrollRect, bool>("horizontal", [](ScrollRect& c, bool v) { c.SetHorizontal(v); }),
            Property<ScrollRect, bool>("vertical", [](ScrollRect& c, bool v) { c.SetVertical(v); }),
            Property<ScrollRect, ScrollRect::MovementType>(
                "movementType", [](ScrollRect& c, ScrollRect::MovementType v) { c.SetMovement(v); }),
            Property<ScrollRect, float>("elasticity", [](ScrollRect& c, float v) { c.SetElasticity(v); }),
            Property<ScrollRect, bool>("inertia", [](ScrollRect& c, bool v) { c.SetInertia(v); }),
            Property<ScrollRect, float>("decelerationRate",
                                        [](ScrollRect& c, float v) { c.SetDecelerationRate(v); }))));
    // Registered with the common keys only, so a template can place it and switch it on or off.
    RegisterType<SafeArea>(ComponentProperties<SafeArea>());

    RegisterType<Camera>(std::tuple_cat(
        ComponentProperties<Camera>(),
        std::make_tuple(
            Property<Camera, float>("orthographicSize", [](Camera& c, float v) { c.SetOrthographicSize(v); }),
            Property<Camera, Color>("backgroundColor",
                                    [](Camera& c, Color v) { c.SetBackgroundColor(v); }))));
    // Lists "color" itself instead of taking GraphicProperties, which would also bring in
    // "raycastTarget" and need a SetRaycastTarget on this class.
    RegisterType<SpriteRenderer>(std::tuple_cat(
        ComponentProperties<SpriteRenderer>(),
        std::make_tuple(
            Property<SpriteRenderer, std::shared_ptr<Sprite>>(
                "sprite", [](SpriteRenderer& c, std::shared_ptr<Sprite> v) { c.SetSprite(std::move(v)); }),
            Property<SpriteRenderer, Color>("color", [](SpriteRenderer& c, Color v) { c.SetColor(v); }),
            Property<SpriteRenderer, bool>("flipX", [](SpriteRenderer& c, bool v) { c.SetFlipX(v); }),
            Property<SpriteRenderer, bool>("flipY", [](SpriteRenderer& c, bool v) { c.SetFlipY(v); }),
            Property<SpriteRenderer, int>("sortingOrder",
                                          [](SpriteRenderer& c, int v) { c.SetSortingOrder(v); }))));
    // Close to Text in its keys but not the same: "fontSize" is an int here and a float there, and
    // "bold" has a setter of its own, so no style flags are combined. There are no italic,
    // alignment or wrapping keys.
    RegisterType<TextRenderer2D>(std::tuple_cat(
        ComponentProperties<TextRenderer2D>(),
        std::make_tuple(
            Property<TextRenderer2D, std::string>(
                "text", [](TextRenderer2D& c, std::string v) { c.SetText(std::move(v)); }),
            Property<TextRenderer2D, int>("fontSize", [](TextRenderer2D& c, int v) { c.SetFontSize(v); }),
            Property<TextRenderer2D, bool>("bold", [](TextRenderer2D& c, bool v) { c.SetBold(v); }),
            Property<TextRenderer2D, Color>("color", [](TextRenderer2D& c, Color v) { c.SetColor(v); }),
            Property<TextRenderer2D, float>("pixelsPerUnit",
                                            [](TextRenderer2D& c, float v) { c.SetPixelsPerUnit(v); }),
            Property<TextRenderer2D, int>("sortingOrder",
                                          [](TextRenderer2D& c, int v) { c.SetSortingOrder(v); }))));
    // Apart from "sprite" and "sortingOrder", which have setters, the values are written straight
    // into the struct that Config() gives access to. They are stored as read, with no setter to
    // adjust them or react. This relies on Config() returning a reference to the component's own
    // settings; on a copy the writes would be lost.
    RegisterType<ParticleSystem>(std::tuple_cat(
        ComponentProperties<ParticleSystem>(),
        std::make_tuple(
            Property<ParticleSystem, std::shared_ptr<Sprite>>(
                "sprite", [](ParticleSystem& c, std::shared_ptr<Sprite> v) { c.SetSprite(std::move(v)); }),
            Property<ParticleSystem, int>("sortingOrder",
                                          [](ParticleSystem& c, int v) { c.SetSortingOrder(v); }),
            Property<ParticleSystem, float>("duration",
                                            [](ParticleSystem& c, float v) { c.Config().duration = v; }),
            Property<ParticleSystem, bool>("loop", [](ParticleSystem& c, bool v) { c.Config().loop = v; }),
            Property<ParticleSystem, bool>("playOnAwake",
                                           [](ParticleSystem& c, bool v) { c.Config().playOnAwake = v; }),
            Property<ParticleSystem, float>("emissionRate",
                                            [](ParticleSystem& c, float v) { c.Config().emissionRate = v; }),
            Property<ParticleSystem, int>("burstCount",
                                          [](ParticleSystem& c, int v) { c.Config().burstCount = v; }),
            Property<ParticleSystem, float>("startLifetime",
                                            [](ParticleSystem& c, float v) { c.Config().startLifetime = v; }),
            Property<ParticleSystem, Color>("startColor",
                                            [](ParticleSystem& c, Color v) { c.Config().startColor = v; }),
            Property<ParticleSystem, float>("gravity",
                                            [](ParticleSystem& c, float v) { c.Config().gravity = v; }),
            // [min, max] pairs.
            Property<ParticleSystem, Vector2>("startSpeed",
                                              [](ParticleSystem& c, Vector2 v) {
                                                  // The pair is stored in the order given, without
                                                  // sorting: 2, 5 gives a minimum of 2 and a maximum
                                                  // of 5, so the smaller number goes first. For one
                                                  // fixed speed, give the same number twice.
                                                  c.Config().startSpeedMin = v.x;
                                                  c.Config().startSpeedMax = v.y;
                                              }),
            Property<ParticleSystem, Vector2>("startSize",
                                              [](ParticleSystem& c, Vector2 v) {
                                                  // As for the speed: 0.1, 0.3 gives sizes from 0.1 to
                                                  // 0.3.
                                                  c.Config().startSizeMin = v.x;
                                                  c.Config().startSizeMax = v.y;
                                              }),
            Property<ParticleSystem, int>("maxParticles",
                                          [](ParticleSystem& c, int v) { c.Config().maxParticles = v; }),
            Property<ParticleSystem, float>(
                "startRotationMax", [](ParticleSystem& c, float v) { c.Config().startRotationMax = v; }),
            Property<ParticleSystem, float>(
                "angularSpeedMax", [](ParticleSystem& c, float v) { c.Config().angularSpeedMax = v; }),
            Property<ParticleSystem, std::vector<Color>>("palette",
                                                         [](ParticleSystem& c, std::vector<Color> v) {
                                                             // Must come before the next line, which moves the
                                                             // list away; testing v afterwards would no longer
                                                             // tell whether colours were given. A palette of
                                                             // three colours turns the flag on, an empty one
                                                             // turns it off, and an absent key leaves both
                                                             // settings at their defaults.
                                                             c.Config().randomHue = !v.empty();
                                                             c.Config().palette = std::move(v);
                                                         }),
            Property<ParticleSystem, float>("shapeRadius",
                                            [](ParticleSystem& c, float v) { c.Config().shapeRadius = v; }),
            Property<ParticleSystem, float>("spreadDegrees",
                                            [](ParticleSystem& c, float v) { c.Config().spreadDegrees = v; }),
            Property<ParticleSystem, float>("endAlpha",
                                            [](ParticleSystem& c, float v) { c.Config().endAlpha = v; }),
            Property<ParticleSystem, float>("endSize",
                                            [](ParticleSystem& c, float v) { c.Config().endSize = v; }))));
    RegisterType<BoxCollider2D>(std::tuple_cat(
        ComponentProperties<BoxCollider2D>(),
        std::make_tuple(
            Property<BoxCollider2D, Vector2>("offset", [](BoxCollider2D& c, Vector2 v) { c.SetOffset(v); }),
            Property<BoxCollider2D, Vector2>("size", [](BoxCollider2D& c, Vector2 v) { c.SetSize(v); }))));
    // Shares "offset" with the box collider, but its extent is one float, "radius", where the box
    // takes a Vector2 "size".
    RegisterType<CircleCollider2D>(
        std::tuple_cat(ComponentProperties<CircleCollider2D>(),
                       std::make_tuple(Property<CircleCollider2D, Vector2>(
                                           "offset", [](CircleCollider2D& c, Vector2 v) { c.SetOffset(v); }),
                                       Property<CircleCollider2D, float>(
                                           "radius", [](CircleCollider2D& c, float v) { c.SetRadius(v); }))));
}

}  // namespace Vexo::Engine
