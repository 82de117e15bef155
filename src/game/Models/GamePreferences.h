/*
 * Holds the player's on/off settings and lists them for serialisation under their member names, so
 * renaming a member's text in Fields changes the saved form.
 */
#pragma once

#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// The player's settings; everything is on for a new player.
struct GamePreferences {
    bool MusicEnabled = true;
    bool SoundFxEnabled = true;
    bool NotificationsEnable = true;
    // When off, GameState::NeedTutorial answers false whatever the level.
    bool TutorialEnable = true;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("MusicEnabled", &GamePreferences::MusicEnabled),
                               Engine::Field("SoundFxEnabled", &GamePreferences::SoundFxEnabled),
                               Engine::Field("NotificationsEnable", &GamePreferences::NotificationsEnable),
                               Engine::Field("TutorialEnable", &GamePreferences::TutorialEnable));
    }
};

}  // namespace Vexo
