#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// The backend's global settings: the refill rules and the latest published app version.
// Read from the backend under its snake-case keys; saved inside the game state under the
// field names.
struct GlobalSettings {
    struct QuestionsData {
        int RestoreLimit = 0;
        int RestorePerDeltaTime = 0;
        int DeltaTime = 0;

        bool IsValid() const { return RestoreLimit >= 0 && RestorePerDeltaTime >= 0 && DeltaTime >= 0; }

        static constexpr auto Fields() {
            return std::make_tuple(
                Engine::Field("RestoreLimit", "restore_limit", &QuestionsData::RestoreLimit),
                Engine::Field("RestorePerDeltaTime", "restore_per_deltatime",
                              &QuestionsData::RestorePerDeltaTime),
                Engine::Field("DeltaTime", "deltatime", &QuestionsData::DeltaTime));
        }
    };

    struct VersionData {
        std::string Ios;
        std::string Android;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("Ios", "ios", &VersionData::Ios),
                                   Engine::Field("Android", "android", &VersionData::Android));
        }
    };

    // None when the answer carries no "questions" block (and left out of the saved form then).
    std::optional<QuestionsData> Questions;
    std::optional<VersionData> Version;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Questions", "questions", &GlobalSettings::Questions),
                               Engine::Field("Version", "version", &GlobalSettings::Version));
    }
};

}  // namespace Vexo
