#pragma once

#include <string>

#include "game/Framework/Disposables/DisposableAction.h"

namespace Vexo {

// Shortcuts to the registered ISoundSystem; each call fetches it from the service locator.
class Sound {
public:
    static void PlayClick();
    static void Play(const std::string& key);
    static bool IsPlaying(const std::string& key);
    static void Stop(const std::string& key);
    // Plays `key` at once; disposing the scope stops it.
    static DisposableAction PlayScope(const std::string& key);
};

}  // namespace Vexo
