/*
 * Checks the spawner that destroys what is returned to it, then the disposal of views and the view
 * cache built on top of it. Most tests go through the static Spawner shortcuts, which reach the
 * spawner registered by the fixture. A spawn loads a template by key, first from the catalogue and
 * then from the built-in templates, and instantiates it; a return hides the object, destroys it
 * and releases the template with the last object of its key. Tasks move on only as virtual time is
 * run, so a test can look at the state between two steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Pooling/BuiltInTemplateCreateObjectHandler.h"
#include "game/Framework/Pooling/CatalogTemplateCreateObjectHandler.h"
#include "game/Framework/Pooling/SceneObjectEnableDisableHandler.h"
#include "game/Framework/Pooling/SimpleSpawner.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/UI/CanvasEnableDisableHandler.h"
#include "game/UI/Controllers/ViewCache.h"
#include "game/ViewFixtures.h"

using namespace Vexo;
using namespace Vexo::Testing;
using Engine::Ref;
using Engine::SceneObject;

namespace {

// The chain the application registers, over an in-memory catalogue.
class Spawning : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::Main().Reset();
        RegisterProbeTypes();
        catalog = std::make_shared<FakeTemplateCatalog>();
        // The handlers nest from the last resort outwards: the catalogue is asked first, then the
        // built-in templates. The inner handler has no fallback, so it is the one that reports a
        // key found in neither.
        loader = std::make_shared<CatalogTemplateCreateObjectHandler>(
            std::make_shared<BuiltInTemplateCreateObjectHandler>(nullptr, catalog), catalog);
        // Showing and hiding is chained too: a view with a Canvas is switched through it, and an
        // object without one through its active state.
        spawner =
            std::make_shared<SimpleSpawner>(loader, std::make_shared<CanvasEnableDisableHandler>(
                                                        std::make_shared<SceneObjectEnableDisableHandler>()));
        // The Spawner shortcuts take no spawner argument, so this registration must come before
        // any test uses them.
        Services::Register<ISpawner>(spawner);
    }
    void TearDown() override { Engine::SceneManager::Main().Reset(); }

    // Without a key the class name serves as the key. A failed spawn throws out of Result here, so
    // tests that expect a failure keep the task and look at it themselves.
    template <class T>
    Ref<T> SpawnNow(std::string key = {}) {
        auto task = Spawner::SpawnAsync<T>(std::move(key));
        EXPECT_TRUE(time.RunUntilDone(task, 10));
        return task.Result();
    }

    VirtualTime time;
    std::shared_ptr<FakeTemplateCatalog> catalog;
    std::shared_ptr<CatalogTemplateCreateObjectHandler> loader;
    std::shared_ptr<SimpleSpawner> spawner;
};

// Compared before and after a spawn, this shows whether an object was left at the top level of the
// scene.
std::size_t RootCount() {
    return Engine::SceneManager::Main().ActiveScene().Roots().size();
}

}  // namespace

TEST_F(Spawning, SpawnsByClassNameOrByTheKeyGiven) {
    catalog->catalogue["ProbeView"] = PlainTemplate("ProbeView");
    // The same component under a second key, so that the recorded loads tell the key apart from
    // the class name.
    catalog->catalogue["ProbeViewStep1"] = PlainTemplate("ProbeView");

    auto byClass = SpawnNow<ProbeView>();
    ASSERT_TRUE(byClass);
    EXPECT_TRUE(byClass->IsValid());
    EXPECT_EQ(byClass->inits, 1);
    EXPECT_TRUE(byClass->Owner().ActiveInHierarchy());

    auto byKey = SpawnNow<ProbeView>("ProbeViewStep1");
    ASSERT_TRUE(byKey);
    EXPECT_EQ(catalog->loads, (std::vector<std::string>{"ProbeView", "ProbeViewStep1"}));
}

TEST_F(Spawning, PlacesTheObjectUnderItsParentAtTheSiblingIndex) {
    catalog->catalogue["ProbeView"] = PlainTemplate("ProbeView");
    auto& parent = SceneObject::Create("Container");
    SceneObject::Create("A", &parent);
    SceneObject::Create("B", &parent);

    // A stands at index 0 and B at 1, so index 1 puts the new view between them.
    auto task = Spawner::SpawnAsync<ProbeView>({}, {}, {}, &parent.GetTransform(), 1);
    ASSERT_TRUE(time.RunUntilDone(task, 10));
    auto view = task.Result();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Owner().Parent(), &parent);
    EXPECT_EQ(view->Owner().SiblingIndex(), 1);
}

TEST_F(Spawning, OverlappingSpawnsOfOneKeyShareOneCatalogueLoad) {
    catalog->catalogue["ProbeView"] = PlainTemplate("ProbeView");
    auto first = Spawner::SpawnAsync<ProbeView>();
    auto second = Spawner::SpawnAsync<ProbeView>();
    // No frame has run yet, so the second spawn was asked for while the first one's load was still
    // open.
    EXPECT_FALSE(first.IsCompleted());
    ASSERT_TRUE(time.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 10));

    EXPECT_EQ(catalog->LoadsOf("ProbeView"), 1);
    ASSERT_TRUE(first.Result());
    ASSERT_TRUE(second.Result());
    // Only the load is shared: each caller gets an object of its own, and both carry the same
    // name.
    EXPECT_NE(first.Result().Get(), second.Result().Get());
    EXPECT_EQ(first.Result()->Owner().Name(), second.Result()->Owner().Name());
}

TEST_F(Spawning, FallsBackToBuiltInTemplatesAndFailsWhenNeitherHasTheKey) {
    catalog->builtIn["OtherView"] = PlainTemplate("OtherView");
    auto builtIn = SpawnNow<OtherView>();
    ASSERT_TRUE(builtIn);
    // The attempt is counted although the catalogue has no such key.
    EXPECT_EQ(catalog->LoadsOf("OtherView"), 1) << "the catalogue is asked first";

    // Taken after the OtherView spawn, whose object is still in the scene and must not count as a
    // difference.
    const auto rootsBefore = RootCount();
    auto missing = Spawner::SpawnAsync<ProbeView>("Nowhere");
    ASSERT_TRUE(time.RunUntilDone(missing, 10));
    ASSERT_TRUE(missing.IsFaulted());
    try {
        // Result throws the failure stored in the task. The text names the built-in handler
        // because the chain ends there.
        missing.Result();
    } catch (const std::exception& error) {
        EXPECT_STREQ(
            error.what(),
            "[BuiltInTemplateCreateObjectHandler] Failed to instantiate a template for key=Nowhere and no "
            "fallback handler was set.");
    }
    EXPECT_EQ(RootCount(), rootsBefore) << "nothing is instantiated";
    EXPECT_EQ(spawner->LiveObjectsOf("Nowhere"), 0u) << "nothing is recorded";
    EXPECT_FALSE(loader->HoldsHandle("Nowhere")) << "the failed load's handle is released";
}

TEST_F(Spawning, WithoutAFallbackTheCatalogueLoaderNamesItself) {
    // With no fallback the catalogue handler is itself the end of the chain, so the message
    // carries its name.
    auto alone = std::make_shared<CatalogTemplateCreateObjectHandler>(nullptr, catalog);
    auto load = alone->LoadTemplate("Nowhere");
    ASSERT_TRUE(time.RunUntilDone(load, 10));
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(
        {
            try {
                (void)load.Result();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(
                    error.what(),
                    "[CatalogTemplateCreateObjectHandler] Failed to instantiate a template for key=Nowhere "
                    "and no fallback handler was set.");
                // Thrown on after the text has been checked, because EXPECT_THROW has to see the
                // exception leave the block.
                throw;
            }
        },
        std::runtime_error);
}

// Fault mended: every return used to release its key's template even while other objects of
// that key lived, so the synchronous Spawn answered none and map pieces vanished.
TEST_F(Spawning, ATemplateStaysLoadedWhileAnyObjectOfItsKeyLives) {
    catalog->catalogue["ProbeView"] = PlainTemplate("ProbeView");
    auto first = SpawnNow<ProbeView>();
    auto second = SpawnNow<ProbeView>();
    // Two live objects, one load: the second spawn found the template still held.
    EXPECT_EQ(catalog->LoadsOf("ProbeView"), 1);

    auto back = Spawner::ReturnAsync(first);
    ASSERT_TRUE(back.IsCompleted());
    EXPECT_FALSE(first) << "the returned object is destroyed at once";
    EXPECT_EQ(catalog->releases, 0);
    // The synchronous form can answer here because the second object still holds the template. It
    // adds a third user of the key, so two more returns are needed before the release.
    auto quick = Spawner::Spawn<ProbeView>();
    ASSERT_TRUE(quick) << "the template is still loaded for the live objects";
    EXPECT_EQ(quick->inits, 1);

    (void)Spawner::ReturnAsync(second);
    EXPECT_EQ(catalog->releases, 0);
    (void)Spawner::ReturnAsync(quick);
    // The count of live objects of the key went 2, 1, 2, 1, 0, and only the step to 0 releases.
    EXPECT_EQ(catalog->releases, 1) << "the last return releases the template";
    EXPECT_FALSE(Spawner::Spawn<ProbeView>()) << "a released template is not at hand";

    auto again = SpawnNow<ProbeView>();
    ASSERT_TRUE(again);
    EXPECT_EQ(catalog->LoadsOf("ProbeView"), 2) << "the next spawn loads it again";
}

TEST_F(Spawning, TheSynchronousSpawnNeedsATemplateLoadedBefore) {
    catalog->catalogue["ProbeView"] = PlainTemplate("ProbeView");
    // The catalogue does have the key, but nothing has loaded it, so the answer is an empty Ref
    // and not an error.
    EXPECT_FALSE(Spawner::Spawn<ProbeView>());
    EXPECT_TRUE(catalog->loads.empty()) << "the synchronous form never loads";
}

// Fault mended: returned objects are forgotten, so the map does not grow for ever.
TEST_F(Spawning, ReturnedObjectsAreForgotten) {
    catalog->catalogue["ProbeView"] = PlainTemplate("ProbeView");
    for (int i = 0; i < 3; ++i) {
        auto view = SpawnNow<ProbeView>();
        // The count would climb to 2 and 3 in later rounds if a return left its record behind.
        EXPECT_EQ(spawner->ActiveObjectCount(), 1u);
        auto back = Spawner::ReturnAsync(view);
        ASSERT_TRUE(time.RunUntilDone(back, 5));
        EXPECT_EQ(spawner->ActiveObjectCount(), 0u);
    }
}

// Fault mended: callers that waited for a load that failed used to poll for ever.
TEST_F(Spawning, WaitersOnAFailedLoadEndWithItsFailureAndALaterSpawnLoadsAgain) {
    catalog->failures["ProbeView"] = "disk on fire";
    auto first = Spawner::SpawnAsync<ProbeView>();
    // Joins the load begun by the first spawn, so the single failure has to end both tasks.
    auto second = Spawner::SpawnAsync<ProbeView>();
    ASSERT_TRUE(time.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 10));
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_EQ(catalog->LoadsOf("ProbeView"), 1);

    // The failure is not remembered for the key: once the catalogue can serve it, the next spawn
    // makes a second load.
    catalog->failures.clear();
    catalog->catalogue["ProbeView"] = PlainTemplate("ProbeView");
    auto later = SpawnNow<ProbeView>();
    EXPECT_TRUE(later);
    EXPECT_EQ(catalog->LoadsOf("ProbeView"), 2);
}

TEST_F(Spawning, ABrokenTemplateIsLoggedWithTheFieldAtFault) {
    // The template is well-formed JSON and names a known component, but ProbeView has no field
    // called speed. The spawn fails, and the log names the template, the field and the object.
    catalog->catalogue["ProbeView"] = R"({"components": [{"type": "ProbeView", "speed": 2}]})";
    Engine::LogCapture log;
    auto spawn = Spawner::SpawnAsync<ProbeView>();
    ASSERT_TRUE(time.RunUntilDone(spawn, 10));
    EXPECT_TRUE(spawn.IsFaulted());
    EXPECT_TRUE(log.Contains(
        Engine::LogLevel::Error,
        "Template \"ProbeView\": field \"speed\" of ProbeView on the root is not a field of ProbeView"));
}

TEST_F(Spawning, ATemplateWithoutTheRequestedComponentAnswersNoneAndStaysShown) {
    // The key finds a template, but its component is of another class.
    catalog->catalogue["ProbeView"] = PlainTemplate("OtherView");
    const auto before = RootCount();
    auto view = SpawnNow<ProbeView>();
    EXPECT_FALSE(view);
    // The spawn does not fault. The object was instantiated before the component was looked for,
    // and it stays in the scene, hence one root more.
    EXPECT_EQ(RootCount(), before + 1);
}

TEST_F(Spawning, ReturningAnObjectFromElsewhereHidesItAndFailsOnTheLookup) {
    // Made without the spawner, so the spawner has no record of it.
    auto& stranger = SceneObject::Create("Stranger");
    auto& view = stranger.AddComponent<ProbeView>();
    auto back = spawner->ReturnAsync(Ref<ProbeView>(&view));
    ASSERT_TRUE(back.IsFaulted());
    // The hide comes before the lookup of the record, and the destroy and release come after it.
    // The missing record therefore leaves the object hidden but alive, with no template released.
    EXPECT_THROW(back.Result(), std::out_of_range);
    EXPECT_FALSE(stranger.ActiveSelf()) << "hidden first";
    EXPECT_FALSE(stranger.IsDestroyed()) << "but not destroyed";
    EXPECT_EQ(catalog->releases, 0);
}

// ---- View disposal -------------------------------------------------------------------------

TEST_F(Spawning, DisposeWithoutAfterDisposeSubscribersReportsBeforeTheHideEnds) {
    catalog->catalogue["ProbeView"] = PopupTemplate("ProbeView");
    auto view = SpawnNow<ProbeView>();
    ASSERT_TRUE(view);
    auto* animation = view->GetComponent<ScriptedAnimation>();
    // A Ref turns false once its object is destroyed, so this one tells the handlers below whether
    // the object is still there.
    const Ref<SceneObject> object(&view->Owner());

    std::vector<std::string> journal;
    int chunkDisposed = 0;
    view->GetDisposableChunk().Add(DisposableAction::Scope(nullptr, [&] { ++chunkDisposed; }));
    view->OnDispose +=
        [&] { journal.push_back(object ? "OnDispose (object alive)" : "OnDispose (object gone)"); };
    // With nobody listening to AfterDispose there is no need to wait for the return. The chunk is
    // disposed, OnDispose is raised and the view turns invalid within this call, while the hide
    // animation goes on by itself.
    view->Dispose();

    EXPECT_EQ(chunkDisposed, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDispose (object alive)"}))
        << "every step ran before Dispose returned";
    EXPECT_FALSE(view->IsValid());
    // The canvas stays enabled until the animation ends, and only then is the object destroyed.
    EXPECT_TRUE(view->Owner().GetComponent<Engine::Canvas>()->Enabled()) << "the hide still plays";

    animation->FinishHide();
    EXPECT_FALSE(object) << "destroyed once the hide has played";
}

TEST_F(Spawning, DisposeWithAnAfterDisposeSubscriberWaitsForTheReturn) {
    catalog->catalogue["ProbeView"] = PopupTemplate("ProbeView");
    auto view = SpawnNow<ProbeView>();
    auto* animation = view->GetComponent<ScriptedAnimation>();
    const Ref<SceneObject> object(&view->Owner());
    // The Ref becomes empty when the object is destroyed, but the test still has to call the view
    // afterwards, so it keeps the plain pointer.
    ProbeView* raw = view.Get();

    std::vector<std::string> journal;
    // This one subscriber changes the order: Dispose now waits for the return, so both events come
    // after the object is destroyed.
    raw->AfterDispose += [&] { journal.push_back(object ? "AfterDispose (alive)" : "AfterDispose (gone)"); };
    raw->OnDispose += [&] { journal.push_back(object ? "OnDispose (alive)" : "OnDispose (gone)"); };
    raw->Dispose();
    EXPECT_TRUE(journal.empty()) << "Dispose returned at the wait for the return";
    EXPECT_TRUE(raw->IsValid());

    // Ending the hide resumes the waiting Dispose within this call. No frame may run from here
    // until the last use of raw, because the memory is freed at the next frame.
    animation->FinishHide();
    EXPECT_EQ(journal, (std::vector<std::string>{"AfterDispose (gone)", "OnDispose (gone)"}));
    EXPECT_FALSE(raw->IsValid());

    // Again, after the object is gone: OnDispose only, AfterDispose was emptied.
    raw->Dispose();
    // Two OnDispose entries against one AfterDispose: the handlers of AfterDispose are dropped
    // after they have run, those of OnDispose are kept.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"AfterDispose (gone)", "OnDispose (gone)", "OnDispose (gone)"}));
    time.Frame();  // the destroyed object's memory goes at the next frame
}

TEST_F(Spawning, ASuspendedDisposeOnlyDisposesTheChunk) {
    catalog->catalogue["ProbeView"] = PlainTemplate("ProbeView");
    auto view = SpawnNow<ProbeView>();
    int chunkDisposed = 0;
    int disposed = 0;
    view->GetDisposableChunk().Add(DisposableAction::Scope(nullptr, [&] { ++chunkDisposed; }));
    view->OnDispose += [&] { ++disposed; };
    // Has to come before Dispose. The chunk is still disposed, but the view stays valid and shown,
    // and OnDispose is not raised.
    view->SuspendDispose();
    view->Dispose();
    EXPECT_EQ(chunkDisposed, 1);
    EXPECT_EQ(disposed, 0);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsValid());
    EXPECT_TRUE(view->Owner().ActiveInHierarchy());
}

// ---- ViewCache -----------------------------------------------------------------------------

TEST_F(Spawning, APrewarmedCacheKeepsOneViewInitialisedOnce) {
    catalog->catalogue["ProbeView"] = PopupTemplate("ProbeView");
    ViewCache<ProbeView> cache;
    auto prewarm = cache.Prewarm();
    ASSERT_TRUE(time.RunUntilDone(prewarm, 10));
    // This scope holds the view's life: the view survives its openings and goes when the scope is
    // disposed.
    DisposableAction prewarmScope = prewarm.Result();
    auto view = cache.View();
    ASSERT_TRUE(view);
    // Fault mended: the prewarm scope used to call Init a second time.
    EXPECT_EQ(view->inits, 1);
    auto* canvas = view->GetComponent<Engine::Canvas>();
    auto* animation = view->GetComponent<ScriptedAnimation>();
    EXPECT_FALSE(canvas->Enabled()) << "hidden at once after the prewarm";
    // Lets a hide end at once, so closing a scope needs no FinishHide call and its effect can be
    // checked on the next line.
    animation->instantHide = true;

    int disabled = 0;
    cache.OnViewDisabled += [&] { ++disabled; };
    // Two openings are needed to show that the second reuses the view of the first. OnViewDisabled
    // fires once per closing, so its count equals the number of the opening.
    for (int opening = 1; opening <= 2; ++opening) {
        auto scope = cache.ViewScope();
        ASSERT_TRUE(time.RunUntilDone(scope, 5));
        EXPECT_EQ(cache.View().Get(), view.Get()) << "the same view each time";
        EXPECT_TRUE(canvas->Enabled());
        DisposableAction shown = scope.Result();
        shown.Dispose();
        EXPECT_FALSE(canvas->Enabled());
        EXPECT_EQ(disabled, opening);
    }
    EXPECT_TRUE(view) << "the view stays between openings";

    prewarmScope.Dispose();
    EXPECT_FALSE(view) << "disposing the prewarm scope disposes the view";
}

TEST_F(Spawning, AScopeWithoutPrewarmSpawnsTheViewForThatOpeningOnly) {
    catalog->catalogue["ProbeView"] = PopupTemplate("ProbeView");
    ViewCache<ProbeView> cache;
    // Nothing was prewarmed, so this scope spawns the view itself and has to end its life as well.
    auto scope = cache.ViewScope();
    ASSERT_TRUE(time.RunUntilDone(scope, 10));
    auto view = cache.View();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GetComponent<Engine::Canvas>()->Enabled());
    // Set before the scope is disposed; otherwise the view would live on until its hide animation
    // had finished.
    view->GetComponent<ScriptedAnimation>()->instantHide = true;
    DisposableAction shown = scope.Result();
    shown.Dispose();
    EXPECT_FALSE(view);
}
