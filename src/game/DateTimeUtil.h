#pragma once

#include <memory>

#include "engine/time/DateTime.h"

namespace Vexo {

// The replaceable calendar source of the achievement date checks.
class DateTimeUtil {
public:
    class IDateTimeProvider {
    public:
        virtual ~IDateTimeProvider() = default;
        virtual Engine::DateTime Now() const = 0;
        virtual Engine::DateTime UtcNow() const = 0;
    };

    // The installed engine clock's local and universal time.
    class DefaultDateTimeProvider final : public IDateTimeProvider {
    public:
        Engine::DateTime Now() const override;
        Engine::DateTime UtcNow() const override;
    };

    static IDateTimeProvider& Provider();
    // Replaces the source; none puts the default back.
    static void SetProvider(std::shared_ptr<IDateTimeProvider> provider);

    static Engine::DateTime Now() { return Provider().Now(); }

private:
    static std::shared_ptr<IDateTimeProvider>& Current();
};

}  // namespace Vexo
