/*
 * Checks a spawner that keeps returned objects for reuse, against an in-memory template catalogue.
 * The fixture gives each test a clean scene, a new catalogue and a new spawner, whose memory
 * reading comes from a field that a test can raise. Spawns are driven to their end by running
 * virtual time. The catalogue's load and release counters show when a template is really fetched
 * or let go, while the pool counts show what is kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Pooling/CatalogTemplateCreateObjectHandler.h"
#include "game/Framework/Pooling/IUnloadable.h"
#include "game/Framework/Pooling/PoolInitializationController.h"
#include "game/Framework/Pooling/PoolPreSpawnAttribute.h"
#include "game/Framework/Pooling/SceneObjectEnableDisableHandler.h"
#include "game/Framework/Pooling/SceneObjectPooledSpawner.h"
#include "game/Framework/Services.h"
#include "game/ViewFixtures.h"

using namespace Vexo;
using namespace Vexo::Testing;
using Engine::Ref;

namespace {

// Being IUnloadable makes a return destroy the view and release its template instead of pooling
// it. Pre-spawning still puts such views in the pool.
class MenuView : public Engine::TemplateComponent<MenuView, View>, public IUnloadable {
public:
    static constexpr std::string_view Name = "MenuView";
};

class PooledSpawning : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::Main().Reset();
        RegisterProbeTypes();
        Engine::ComponentTypes::Register<MenuView>();
        catalog = std::make_shared<FakeTemplateCatalog>();
        catalog->catalogue["ProbeView"] = PlainTemplate("ProbeView");
        catalog->catalogue["MenuView"] = PlainTemplate("MenuView");
        // The callback reads the field at each call, so a test can change the reported memory
        // after the spawner has been built.
        spawner = std::make_shared<SceneObjectPooledSpawner>(
            std::make_shared<CatalogTemplateCreateObjectHandler>(nullptr, catalog),
            std::make_shared<SceneObjectEnableDisableHandler>(), [this] { return memory; });
    }
    void TearDown() override { Engine::SceneManager::Main().Reset(); }

    template <class T>
    Ref<T> SpawnNow() {
        // EXPECT is used because gtest's ASSERT macros return without a value, which a function
        // returning a Ref does not allow.
        auto task = spawner->SpawnAsync<T>();
        EXPECT_TRUE(time.RunUntilDone(task, 10));
        return task.Result();
    }

    VirtualTime time;
    std::int64_t memory = 0;
    std::shared_ptr<FakeTemplateCatalog> catalog;
    std::shared_ptr<SceneObjectPooledSpawner> spawner;
};

}  // namespace

TEST_F(PooledSpawning, AReturnedObjectServesTheNextSpawn) {
    Engine::LogCapture log;
    auto first = SpawnNow<ProbeView>();
    ASSERT_TRUE(first);
    EXPECT_EQ(log.Count("[SceneObjectPooledSpawner] Instantiate(ProbeView)"), 1u);
    ProbeView* object = first.Get();

    auto back = spawner->ReturnAsync(first);
    // The return finishes without a frame being run, so the checks below can follow at once.
    ASSERT_TRUE(back.IsCompletedSuccessfully());
    EXPECT_TRUE(first) << "kept, not destroyed";
    EXPECT_FALSE(object->Owner().ActiveInHierarchy());
    EXPECT_EQ(object->Owner().Parent()->Name(), "[Pool]");
    EXPECT_EQ(spawner->PooledCount("ProbeView"), 1u);

    auto again = SpawnNow<ProbeView>();
    EXPECT_EQ(again.Get(), object) << "the pooled object comes back";
    EXPECT_TRUE(again->Owner().ActiveInHierarchy());
    // One Init for the first spawn and one for the reuse: taking an object from the pool runs it
    // again, though nothing is instantiated or loaded.
    EXPECT_EQ(again->inits, 2) << "initialised again for its new life";
    EXPECT_EQ(log.Count("[SceneObjectPooledSpawner] Instantiate(ProbeView)"), 1u);
    EXPECT_EQ(catalog->LoadsOf("ProbeView"), 1);
}

TEST_F(PooledSpawning, AnUnloadableViewIsDestroyedAndItsTemplateUnloaded) {
    auto menu = SpawnNow<MenuView>();
    ASSERT_TRUE(menu);
    (void)spawner->ReturnAsync(menu);
    EXPECT_FALSE(menu);
    EXPECT_EQ(spawner->PooledCount("MenuView"), 0u);
    EXPECT_EQ(catalog->releases, 1);
}

TEST_F(PooledSpawning, PreSpawnsAndGivesUpWholePoolsAboveTheMemoryLimit) {
    std::vector<float> progress;
    // Progress is counted over the objects of all keys together: 3 + 1 = 4, so each one made adds
    // 0.25.
    auto init =
        spawner->InitPoolAsync({{"ProbeView", 3}, {"MenuView", 1}}, [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(time.RunUntilDone(init, 10));
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(spawner->PooledCount("ProbeView"), 3u);
    EXPECT_EQ(spawner->PooledCount("MenuView"), 1u);
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));

    // One above the limit is enough. The next spawn empties both pools, not just that of the key
    // asked for, and the releases count keys (2), not the 4 pre-spawned objects.
    memory = SceneObjectPooledSpawner::MEMORY_LIMIT + 1;
    auto spawned = SpawnNow<ProbeView>();
    ASSERT_TRUE(spawned) << "the spawn itself still succeeds";
    EXPECT_EQ(spawner->PooledCount("ProbeView"), 0u);
    EXPECT_EQ(spawner->PooledCount("MenuView"), 0u);
    EXPECT_EQ(catalog->releases, 2) << "each pool given up unloads its template";
}

TEST_F(PooledSpawning, TheInitialiserFillsThePoolsThatViewClassesDeclare) {
    // Declarations are static and would leak between tests, so they are cleared here and again at
    // the end.
    PoolPreSpawnAttribute::Clear();
    PoolPreSpawnAttribute::Declare<ProbeView>(2);
    // A count of 0 leaves the class out of the lists.
    PoolPreSpawnAttribute::Declare<OtherView>(0);
    PoolPreSpawnAttribute::Declare<MenuView>(1, "MenuViewAlt");  // a declared key stands for the class name
    EXPECT_EQ(PoolPreSpawnAttribute::PreSpawnLists(),
              (std::vector<std::pair<std::string, int>>{{"ProbeView", 2}, {"MenuViewAlt", 1}}));
    // The catalogue holds no MenuViewAlt, so this also keeps the initialiser from asking for a key
    // that it lacks.
    PoolPreSpawnAttribute::Declare<MenuView>(0);  // declaring again replaces the count

    // StartAsync is given only the progress callback, so the spawner has to be registered before
    // it is called.
    Services::Register<ISpawner>(spawner);
    float last = 0.0f;
    auto run = PoolInitializationController::StartAsync([&](float p) { last = p; });
    ASSERT_TRUE(time.RunUntilDone(run, 10));
    EXPECT_TRUE(run.Result());
    EXPECT_EQ(spawner->PooledCount("ProbeView"), 2u);
    EXPECT_FLOAT_EQ(last, 1.0f);
    PoolPreSpawnAttribute::Clear();
}
