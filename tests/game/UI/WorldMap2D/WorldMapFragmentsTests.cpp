/*
 * Runs the whole map view, and its border, filler and portrait parts, on the game's templates with
 * painted images in place of the art. The fixture registers the services, sets up two worlds and
 * links a save to them; OpenMap then builds the map and waits for its loads. On a fresh save A1 is
 * fully shown and B1 is empty, so one map covers both looks. Image names repeat the requested key
 * and colours differ by row, so the checks can tell which image, and which corner of it, was used.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/world2d/SpriteRenderer.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameStateLinks.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/Universe.h"
#include "game/SpriteProvider/ISpriteProvider.h"
#include "game/UI/Animation/AnimationComponentTypes.h"
#include "game/UI/WorldMap2D/DisplayBorder.h"
#include "game/UI/WorldMap2D/DisplayDecorMain.h"
#include "game/UI/WorldMap2D/DisplayRoad.h"
#include "game/UI/WorldMap2D/DisplayWorld.h"
#include "game/UI/WorldMap2D/PortraitView.h"
#include "game/UI/WorldMap2D/WorldMapComponentTypes.h"
#include "game/UI/WorldMap2D/WorldMapView.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::SpriteRenderer;
using Engine::Vector3;

// Laid out as alpha, red, green, blue from the top byte down. SDL_FillRect writes the number
// unconverted, so the texture's surface must use this same layout for the colours to read back
// correctly.
constexpr std::uint32_t Red = 0xFFFF0000u;
constexpr std::uint32_t Green = 0xFF00FF00u;
constexpr std::uint32_t Blue = 0xFF0000FFu;
constexpr std::uint32_t Grey = 0xFF808080u;

// Each cast keeps the lowest byte of the shifted value: Red shifted right by 16 is 0xFFFF and
// becomes 0xFF, and its two low bytes give 0 for green and blue.
Color ColorOf(std::uint32_t argb) {
    return Color::FromBytes(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24));
}

// 4x4 images named by their key: the top row one colour, the rows below another, so a test
// tells which corner a reader took. Keys without paint are grey over black.
class PaintedSprites final : public ISpriteProvider {
public:
    // Filled in order, so {Red, Green} means a red top row over green.
    struct Paint {
        std::uint32_t top = Grey;
        std::uint32_t rest = 0xFF000000u;
    };

    // Nothing is awaited inside. The key is taken by value so that the coroutine owns its copy and
    // does not depend on the caller's string.
    Task<std::shared_ptr<Engine::Sprite>> LoadAsync(std::string key, CancellationToken) override {
        const auto found = paints.find(key);
        const Paint paint = found != paints.end() ? found->second : Paint{};
        // The texture is named after the key, and that name is what SpriteName later reads from a
        // renderer.
        auto texture = Engine::Texture2D::Create(4, 4, key);
        // A null rectangle fills the whole surface, so this has to come first; the top row is then
        // painted over it.
        SDL_FillRect(texture->Surface(), nullptr, paint.rest);
        SDL_Rect top{0, 0, 4, 1};
        SDL_FillRect(texture->Surface(), &top, paint.top);
        co_return Engine::Sprite::Create(std::move(texture));
    }
    // Reads the sprite's name, so the sprite must not be null.
    void Unload(std::shared_ptr<Engine::Sprite> sprite) override { unloaded.push_back(sprite->Name()); }
    void UnloadAll() override {}

    std::map<std::string, Paint> paints;
    std::vector<std::string> unloaded;
};

// Every call makes new World and Level objects. Two calls with equal ids give different records,
// which matters where the map looks a level up by identity.
std::shared_ptr<World> WorldOf(std::string id, std::vector<std::string> levelIds) {
    auto world = std::make_shared<World>();
    world->Id = std::move(id);
    for (auto& levelId : levelIds) {
        auto level = std::make_shared<Level>();
        level->Id = std::move(levelId);
        level->Type = "Step1";
        world->Levels.push_back(level);
    }
    return world;
}

// Goes by the Enabled flag alone: an enabled renderer without a sprite is counted as well.
std::vector<SpriteRenderer*> ShownRenderers(const SceneObject& root) {
    std::vector<SpriteRenderer*> shown;
    for (auto* renderer : root.GetComponentsInChildren<SpriteRenderer>(true))
        if (renderer->Enabled()) shown.push_back(renderer);
    return shown;
}

// A missing renderer and a missing sprite both give an empty name, so a comparison with a real
// name fails cleanly instead of dereferencing null.
std::string SpriteName(const SpriteRenderer* renderer) {
    return renderer != nullptr && renderer->GetSprite() ? renderer->GetSprite()->Name() : std::string();
}

// The shipped worlds A1 (levels 1 and 2) and B1 (levels 3 and 4) as the current universe, the
// game's own templates and map configuration, and painted images for the world art. A fresh
// save shows A1 full and B1 empty.
class MapFixture : public testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::Open(prefsFolder_ / "prefs.db");  // the camera's ad code counts in it
        RegisterAnimationComponentTypes();
        RegisterWorldMapComponentTypes();
        // UseWorlds below writes to the shared data, so its provider is registered first.
        Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
        Services::Register<IConfigProvider>(std::make_shared<CatalogConfigProvider>());
        Services::Register<ISpriteProvider>(sprites_);
        Services::Register<ISoundSystem>(std::make_shared<Testing::RecordingSoundSystem>());
        UseWorlds({WorldOf("A1", {"level_1", "level_2"}), WorldOf("B1", {"level_3", "level_4"})});
        // The lambda holds the AppConfig object itself, not a copy of its worlds. When UseWorlds
        // later replaces the list inside that object, the linked save sees the new worlds without
        // being linked again.
        links_->Catalogue = [config = appConfig_] { return config; };
        save_->Link(links_);
    }
    void TearDown() override {
        // Pending work is cancelled first, while the services and the preferences it may use still
        // exist; the preferences are closed before their temporary folder is removed.
        Engine::Scheduler::Main().CancelAll();
        Services::Clear();
        Engine::Preferences::Close();
    }

    // The list is copied into the configuration before it is moved into the universe. Both then
    // share the same World objects, so a record taken from Worlds() is the very one the map knows.
    void UseWorlds(std::vector<std::shared_ptr<World>> worlds) {
        appConfig_->Worlds = worlds;
        SharedData::Get<LevelSharedData>()->CurrentUniverse =
            std::make_shared<Universe>(0, u'A', u'Z', std::move(worlds));
    }
    const std::vector<std::shared_ptr<World>>& Worlds() const { return appConfig_->Worlds; }

    // ASSERT macros return from the function they are in, which must be void. A failure here ends
    // only this helper, and the caller reads the result from the task afterwards.
    template <class T>
    void Await(const Task<T>& task) {
        ASSERT_TRUE(harness_.Time().RunUntilDone(task, 120));
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // The map of the current universe, built on the save, its art loaded.
    WorldMapView* OpenMap() {
        map_ = harness_.Spawn<WorldMapView>();
        // Tests check for null, as a failed spawn is reported by them and not here.
        if (!map_) return nullptr;
        Await(map_->UpdateView(save_));
        harness_.Frames(10);  // the fragments' loads, launched unawaited, land
        return map_.Get();
    }

    // The index is the world's position, counted from the bottom of the map. An index past the end
    // and a child without the component both give null, so tests check the pointer before using
    // it.
    template <class T>
    T* Piece(const Engine::SceneObject& node, std::size_t index) const {
        return index < node.Children().size() ? node.Children()[index]->GetComponent<T>() : nullptr;
    }

    // Declared first and so destroyed last, after everything that might still use the database in
    // it.
    Testing::TempFolder prefsFolder_;
    Testing::SceneHarness harness_;
    // The harness's clock drives the frames, so the save's catalogue comes without a fixture clock.
    std::shared_ptr<AppConfig> appConfig_ = std::make_shared<AppConfig>();
    std::shared_ptr<GameStateLinks> links_ = std::make_shared<GameStateLinks>();
    std::shared_ptr<GameState> save_ = std::make_shared<GameState>();
    // The same object is registered as the sprite service, so a test can add paints right up to
    // the load that needs them.
    std::shared_ptr<PaintedSprites> sprites_ = std::make_shared<PaintedSprites>();
    Engine::Ref<WorldMapView> map_;
};

TEST_F(MapFixture, AnEmptyWorldShowsItsBackgroundBorderAndEmptyRoadButNoDecorationsOrMarkers) {
    WorldMapView* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The cases below rest on these two states; if the rules for a fresh save change, this fails
    // first and points to the cause.
    ASSERT_EQ(save_->GetGameWorldStatus("A1"), GameWorldStatus::ShownFull);
    ASSERT_EQ(save_->GetGameWorldStatus("B1"), GameWorldStatus::ShownEmpty);
    struct Case {
        std::size_t index;
        const char* world;
        const char* road;
        bool decorated;
        std::size_t markers;
    };
    const Case cases[] = {
        {0, "A1", "MapRoadA1Full", true, 2},
        {1, "B1", "MapRoadB1Empty", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        auto* background = Piece<DisplayWorld>(map->backgroundSpawn->Owner(), c.index);
        ASSERT_NE(background, nullptr);
        EXPECT_TRUE(background->Renderer()->Enabled());
        EXPECT_EQ(SpriteName(background->Renderer()), std::string("Map") + c.world + "Background");
        auto* border = Piece<DisplayBorder>(map->bordersSpawn->Owner(), c.index);
        ASSERT_NE(border, nullptr);
        EXPECT_TRUE(border->lowerSprite->Enabled());
        EXPECT_FALSE(border->upperSprite->Enabled()) << "only its tint is used";
        auto* road = Piece<DisplayRoad>(map->roadsSpawn->Owner(), c.index);
        ASSERT_NE(road, nullptr);
        EXPECT_TRUE(road->Renderer()->Enabled());
        EXPECT_EQ(SpriteName(road->Renderer()), c.road);
        // at() throws on a missing child, which ends the test with a report instead of reading
        // past the list.
        auto& decor = *map->mainDecorSpawn->Children().at(c.index);
        auto& fillers = *map->fillerDecorSpawn->Children().at(c.index);
        EXPECT_EQ(ShownRenderers(decor).size(), c.decorated ? 2u : 0u);
        // Just the presence of fillers is compared, as their number depends on the layout data.
        EXPECT_EQ(!ShownRenderers(fillers).empty(), c.decorated);
        const auto& chunk = map->LevelChunks().at(c.index);
        EXPECT_EQ(chunk->LevelViews().size(), c.markers);
        // The chest comes and goes with the level markers: an empty world has neither.
        EXPECT_EQ(chunk->ChestView() != nullptr, c.markers > 0);
    }
}

TEST_F(MapFixture, TheRoadAboveTheLastWorldIsAlwaysEmptyAndAbsentForASingleWorld) {
    WorldMapView* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const auto& roads = map->roadsSpawn->Owner();
    ASSERT_EQ(roads.Children().size(), 3u) << "two worlds' roads and the closing one";
    auto* closing = Piece<DisplayRoad>(roads, 2);
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(SpriteName(closing->Renderer()), "MapRoadA1Empty")
        << "the road art of the world below the last";
    // The closing road takes the place of a third world's road: (16 + 2 * 760) / 100 = 15.36.
    EXPECT_NEAR(closing->GetTransform().LocalPosition().y, (16.0f + 2 * 760.0f) / 100.0f, 1e-4f);

    // Every level done: both worlds complete, their roads full; the closing road stays empty.
    for (const char* id : {"level_1", "level_2", "level_3", "level_4"})
        save_->CompleteLevel(id, 500, 100, true);
    ASSERT_EQ(save_->GetGameWorldStatus("B1"), GameWorldStatus::Completed);
    // roads and closing were taken before this second update and are read after it, so the update
    // has to reuse the road objects instead of replacing them.
    Await(map->UpdateView(save_));
    harness_.Frames(10);
    EXPECT_EQ(SpriteName(Piece<DisplayRoad>(roads, 1)->Renderer()), "MapRoadB1Full");
    EXPECT_EQ(SpriteName(closing->Renderer()), "MapRoadA1Empty");

    // The old map is disposed of, given frames to finish and released before the universe changes
    // under it. From here on roads and closing must not be used, as they belong to the old map.
    map->Dispose();
    harness_.Frames(5);
    map_ = {};
    UseWorlds({WorldOf("A1", {"level_1"})});
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->roadsSpawn->Owner().Children().size(), 1u) << "one world has no closing road";
}

TEST_F(MapFixture, APortraitWalkingTowardALevelWithoutAMarkerStaysWhereItWas) {
    WorldMapView* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const auto portrait = harness_.Spawn<FriendPortraitView>();
    ASSERT_TRUE(portrait);
    const auto& first = Worlds()[0]->Levels;
    const auto& second = Worlds()[1]->Levels;  // an empty world: no markers
    ASSERT_TRUE(map->PlacePortrait(*portrait, first[0], {}));
    // Kept as the reference for the walks below, which must not move the portrait at all.
    const Vector3 placed = portrait->GetTransform().Position();
    const Vector3 marker = map->LevelChunks()[0]->LevelViews()[0]->GetTransform().Position();
    EXPECT_NEAR(placed.x, marker.x + 0.5f, 1e-5f) << "a friend stands right of the level";
    EXPECT_NEAR(placed.y, marker.y, 1e-5f);
    EXPECT_FALSE(map->PlacePortrait(*portrait, second[0], {}));
    // A new "level_1" has the same id as the placed level but is another object, and so has no
    // marker.
    EXPECT_FALSE(map->PlacePortrait(*portrait, WorldOf("A1", {"level_1"})->Levels[0], {}))
        << "the marker of that very record, not of an equal id";

    int frames = 0;
    // Both directions are tried: a marked start with an unmarked goal, then an unmarked start with
    // a marked goal. Either gap ends the walk before the first callback, so the position is
    // compared exactly and frames stays 0.
    for (const auto& [from, to] : {std::pair{first[0], second[0]}, std::pair{second[0], first[1]}}) {
        const auto walk = map->MovePortrait(portrait, from, to, 1.0f, {}, [&] { ++frames; }, {});
        EXPECT_TRUE(walk.IsCompleted()) << "ends at once";
        EXPECT_EQ(portrait->GetTransform().Position(), placed);
    }
    EXPECT_EQ(frames, 0);

    // Between two markers it walks, calling back on the way, and arrives beside the second.
    const auto walk =
        map->MovePortrait(portrait, first[0], first[1], 0.5f, {0.0f, 0.2f, 0.0f}, [&] { ++frames; }, {});
    Await(walk);
    EXPECT_GT(frames, 0);
    // The offset passed to the walk adds to the friend's usual 0.5 to the right, so the portrait
    // arrives at the second marker plus (0.5, 0.2).
    const Vector3 target = map->LevelChunks()[0]->LevelViews()[1]->GetTransform().Position();
    EXPECT_NEAR(portrait->GetTransform().Position().x, target.x + 0.5f, 1e-4f);
    EXPECT_NEAR(portrait->GetTransform().Position().y, target.y + 0.2f, 1e-4f);
}

TEST_F(MapFixture, TheCountdownIsHiddenWhileNoRefillIsCounting) {
    WorldMapView* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->timerQuestionsObj);
    // Switched on by hand first; otherwise an object that starts out hidden would pass without
    // Init doing anything.
    map->timerQuestionsObj->SetActive(true);
    map->Init();  // the refill clock cannot start here: it answers no time left
    harness_.Frames(2);
    EXPECT_FALSE(map->timerQuestionsObj->ActiveSelf());
    map->Dispose();
}

TEST_F(MapFixture, TheBorderTakesTheUpperWorldsTopColourOrItsOwnBottomColour) {
    // Red is in both images at the corners that must not be read, the top of the lower one and the
    // bottom of the upper one. No case expects it, so a reader taking the wrong corner cannot
    // pass.
    sprites_->paints["lower"] = {Red, Green};
    sprites_->paints["upper"] = {Blue, Red};
    const auto lower = std::make_shared<WorldViewSprites>();
    lower->spriteBackgroundKey = "lower";
    const auto upper = std::make_shared<WorldViewSprites>();
    upper->spriteBackgroundKey = "upper";
    struct Case {
        const char* what;
        std::shared_ptr<WorldViewSprites> upper;
        bool returnUpper;
        Color tint;
        Color answer;
    };
    // The tint follows the upper world whatever returnUpper says; the flag changes just the colour
    // handed back. In the last case the tint is still the upper image's blue while the answer is
    // the lower image's green.
    const Case cases[] = {
        {"the world above's top-left pixel", upper, true, ColorOf(Blue), ColorOf(Blue)},
        {"no world above: white", nullptr, true, Color::White(), Color::White()},
        {"its own bottom-left pixel", upper, false, ColorOf(Blue), ColorOf(Green)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new border for each case, so that no tint carries over from the one before.
        const auto border = harness_.Spawn<DisplayBorder>();
        ASSERT_TRUE(border);
        const auto update = border->UpdateView(lower, c.upper, save_, 0, c.returnUpper);
        Await(update);
        // The result is optional and is dereferenced next, so an empty one has to stop the test
        // here.
        ASSERT_TRUE(update.Result().has_value());
        EXPECT_EQ(*update.Result(), c.answer);
        EXPECT_EQ(border->upperSprite->GetColor(), c.tint);
        EXPECT_FALSE(border->upperSprite->Enabled());
        ASSERT_TRUE(border->lowerSprite->GetMaterial());
        const auto strip = border->lowerSprite->GetMaterial()->GetTexture(Engine::Material::ColorTex);
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->Name(), "lower") << "the strip continues its own world's background";
        border->Dispose();
    }

    // A position the universe does not hold reads as hidden: nothing drawn, no colour.
    const auto border = harness_.Spawn<DisplayBorder>();
    ASSERT_TRUE(border);
    // The universe holds positions 0 and 1 only, so 7 is out of range; the update still completes,
    // with an empty result instead of an exception.
    const auto stale = border->UpdateView(lower, upper, save_, 7, true);
    Await(stale);
    EXPECT_FALSE(stale.Result().has_value());
    EXPECT_FALSE(border->lowerSprite->Enabled());
}

TEST_F(MapFixture, FillersMatchTheirEntriesDestroyingTheSurplusAndMakingTheMissing) {
    const auto archetype = std::make_shared<WorldViewArchetypeData>();
    // Each entry is a pixel position, then whether it is big, then whether it is mirrored. The
    // first is big and mirrored at the centre, the second small and unmirrored at the top-left
    // corner.
    archetype->fillerDecorDatas = {{{512, 380}, true, true}, {{0, 0}, false, false}};
    const auto scales = std::make_shared<WorldViewData>();
    scales->decorFillerBigScale = 2.0f;
    scales->decorFillerSmallScale = 0.5f;
    const auto pixels = std::make_shared<MapViewPixelConfig>();

    const auto surplus = harness_.Spawn<DisplayDecorFillers>();
    ASSERT_TRUE(surplus);
    // The old children start mirrored, so the second one kept shows that an update also clears a
    // flip its entry does not ask for.
    for (int i = 0; i < 4; ++i)
        SceneObject::Create("Old", &surplus->Owner()).AddComponent<SpriteRenderer>().SetFlipX(true);
    Await(surplus->UpdateView(pixels, archetype, scales, "filler", save_, 0));
    const auto& kept = surplus->Owner().Children();
    ASSERT_EQ(kept.size(), 2u);
    struct Expected {
        float scale;
        bool mirrored;
        Vector3 at;
    };
    // Fillers follow the decoration rule without the marker offset: pixel {0, 0} gives x = -512 /
    // 100 = -5.12 and y = 380 / 100 = 3.8.
    const Expected expected[] = {{2.0f, true, {0.0f, 0.0f, 0.0f}}, {0.5f, false, {-5.12f, 3.8f, 0.0f}}};
    for (std::size_t k = 0; k < kept.size(); ++k) {
        SCOPED_TRACE(k);
        auto* renderer = kept[k]->GetComponent<SpriteRenderer>();
        EXPECT_TRUE(renderer->Enabled());
        EXPECT_EQ(SpriteName(renderer), "filler");
        EXPECT_FLOAT_EQ(kept[k]->GetTransform().LocalScale().x, expected[k].scale);
        EXPECT_EQ(renderer->FlipX(), expected[k].mirrored);
        EXPECT_NEAR(kept[k]->GetTransform().Position().x, expected[k].at.x, 1e-5f);
        EXPECT_NEAR(kept[k]->GetTransform().Position().y, expected[k].at.y, 1e-5f);
    }

    archetype->fillerDecorDatas.push_back({{100, 100}, true, false});
    const auto fresh = harness_.Spawn<DisplayDecorFillers>();
    ASSERT_TRUE(fresh);
    // The template may bring children of its own. Those are reused under their own names, so the
    // checks on name and sorting order start after them.
    const std::size_t before = fresh->Owner().Children().size();
    Await(fresh->UpdateView(pixels, archetype, scales, "filler", save_, 0));
    ASSERT_EQ(fresh->Owner().Children().size(), 3u);
    for (std::size_t k = before; k < 3; ++k) {
        EXPECT_EQ(fresh->Owner().Children()[k]->Name(), "(AUTO) Decor Filler");
        EXPECT_EQ(fresh->Owner().Children()[k]->GetComponent<SpriteRenderer>()->SortingOrder(),
                  DisplayDecorFillers::sortingOrder);
    }

    // An empty world keeps its fillers but draws none of them.
    Await(fresh->UpdateView(pixels, archetype, scales, "filler", save_, 1));
    // Position 1 is B1, which is shown empty: drawing is switched off on the renderers and no
    // child is destroyed.
    EXPECT_EQ(fresh->Owner().Children().size(), 3u);
    EXPECT_TRUE(ShownRenderers(fresh->Owner()).empty());
}

}  // namespace
}  // namespace Vexo
