/*
 * Checks a registry that maps an interface to one service, a provider that keeps one shared object
 * per type, and disposables that run and group clean-up actions. The registry is reached through
 * static calls, and the shared-data test registers its provider there before asking for objects.
 * The disposable tests write to a trace string, so the order and number of runs can be compared as
 * text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Disposables/DisposableChunk.h"
#include "game/Framework/Disposables/DisposableExtensions.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"

namespace Vexo {
namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
class Hello : public IGreeter {
public:
    std::string Greet() const override { return "hello"; }
};
class Bonjour : public IGreeter {
public:
    std::string Greet() const override { return "bonjour"; }
};
// Kept apart from IGreeter so that the failed lookup does not depend on test order; registering
// this type anywhere in the program would break that check.
class INeverRegistered {
public:
    virtual ~INeverRegistered() = default;
};

TEST(ServicesTest, LookupRegistrationAndReplacement) {
    try {
        Services::GetService<INeverRegistered>();
        FAIL() << "expected ServiceNotFound";
    } catch (const ServiceNotFound& e) {
        EXPECT_STREQ(e.what(), "Service not found: INeverRegistered");
    }

    Services::Register<IGreeter>(std::make_shared<Hello>());
    EXPECT_EQ(Services::GetService<IGreeter>()->Greet(), "hello");
    Services::Register<IGreeter>(std::make_shared<Bonjour>());
    EXPECT_EQ(Services::GetService<IGreeter>()->Greet(), "bonjour");

    // A null service is refused and the binding in place stays.
    EXPECT_THROW(Services::Register<IGreeter>(nullptr), std::invalid_argument);
    // An empty pointer to a derived class converts to an empty IGreeter pointer and is refused
    // like a plain null.
    EXPECT_THROW(Services::Register<IGreeter>(std::shared_ptr<Hello>()), std::invalid_argument);
    EXPECT_EQ(Services::GetService<IGreeter>()->Greet(), "bonjour");
}

struct Scoreboard {
    int score = 0;
};
struct Fussy {
    // Static, so the count survives the constructor that throws: the first attempt fails and the
    // second succeeds.
    inline static int attempts = 0;
    Fussy() {
        if (++attempts == 1) throw std::runtime_error("not yet");
    }
};

TEST(SharedDataTest, OneObjectPerTypeAndAFailedConstructorIsRetried) {
    Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
    auto first = SharedData::Get<Scoreboard>();
    first->score = 12;
    // Compares pointers, so both calls must give the same object and not just an equal one.
    EXPECT_EQ(SharedData::Get<Scoreboard>(), first);
    EXPECT_EQ(SharedData::Get<Scoreboard>()->score, 12);

    EXPECT_THROW(SharedData::Get<Fussy>(), std::runtime_error);
    EXPECT_NE(SharedData::Get<Fussy>(), nullptr);
    // One attempt threw and one succeeded. A provider that remembered the failure would leave the
    // count at 1.
    EXPECT_EQ(Fussy::attempts, 2);
}

TEST(DisposableTest, ScopeRunsCreateAtOnceAndDisposeEveryTime) {
    std::string trace;
    auto scope = DisposableAction::Scope([&] { trace += "on;"; }, [&] { trace += "off;"; });
    EXPECT_EQ(trace, "on;");
    auto copy = scope;  // copies share their actions
    copy.Dispose();
    scope.Dispose();
    EXPECT_EQ(trace, "on;off;off;");

    // A copy taken before an action is added still shares it.
    DisposableAction empty;
    auto early = empty;
    early.Dispose();  // no actions yet: nothing to run
    empty.OnDispose().Subscribe([&] { trace += "late;"; });
    early.Dispose();
    EXPECT_EQ(trace, "on;off;off;late;");
}

struct OwnsAChunk {
    DisposableChunk chunk;
    // AddTo takes an owner with this method as well as a chunk itself; the test below uses both
    // ways to fill the same list.
    DisposableChunk& GetDisposableChunk() { return chunk; }
};

TEST(DisposableTest, ChunkDisposesInOrderAndStopsAtAThrowingItem) {
    std::string trace;
    OwnsAChunk owner;
    DisposableExtensions::AddTo(DisposableAction::Scope({}, [&] { trace += "a"; }), owner);
    auto b = std::make_shared<DisposableAction>(DisposableAction::Scope({}, [&] { trace += "b"; }));
    DisposableExtensions::AddTo(b, owner.chunk);
    owner.chunk.Dispose();
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(owner.chunk.Count(), 0u);

    // Refilled after a dispose; a throwing item leaves the later ones and the list in place.
    owner.chunk.Add(DisposableAction::Scope({}, [&] { trace += "c"; }));
    owner.chunk.Add(DisposableAction::Scope({}, [] { throw std::runtime_error("broken"); }));
    owner.chunk.Add(DisposableAction::Scope({}, [&] { trace += "d"; }));
    EXPECT_THROW(owner.chunk.Dispose(), std::runtime_error);
    // "c" ran, the second item threw and "d" was not reached. The count stays at 3, so the item
    // that already ran is still listed too.
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(owner.chunk.Count(), 3u);
}

}  // namespace
}  // namespace Vexo
