/*
 * Routes date reads through one replaceable provider, which by default asks the engine clock again
 * on each call.
 */
#include "game/DateTimeUtil.h"

#include "engine/time/Clock.h"

namespace Vexo {

Engine::DateTime DateTimeUtil::DefaultDateTimeProvider::Now() const {
    return Engine::Time::Clock().Now();
}

Engine::DateTime DateTimeUtil::DefaultDateTimeProvider::UtcNow() const {
    return Engine::Time::Clock().UtcNow();
}

// The function-local static is built on first use, so a read made during static initialisation
// still finds a provider.
std::shared_ptr<DateTimeUtil::IDateTimeProvider>& DateTimeUtil::Current() {
    static std::shared_ptr<IDateTimeProvider> provider = std::make_shared<DefaultDateTimeProvider>();
    return provider;
}

DateTimeUtil::IDateTimeProvider& DateTimeUtil::Provider() {
    return *Current();
}

void DateTimeUtil::SetProvider(std::shared_ptr<IDateTimeProvider> provider) {
    Current() = provider ? std::move(provider) : std::make_shared<DefaultDateTimeProvider>();
}

}  // namespace Vexo
