#pragma once

#include <optional>

#include "engine/core/Event.h"

union SDL_Event;

namespace Vexo::Engine {

// One key the game listens to: a letter A-Z (always upper case), Backspace or Return.
struct KeyPress {
    enum class Kind { Letter, Backspace, Return };
    Kind kind = Kind::Letter;
    char letter = 0;  // 'A'..'Z' for a letter, 0 otherwise

    static KeyPress Letter(char c);
    static KeyPress Backspace() { return {Kind::Backspace, 0}; }
    static KeyPress Return() { return {Kind::Return, 0}; }

    bool operator==(const KeyPress&) const = default;
};

// The physical keyboard: key-down events of the letters, Backspace and Return, raised to
// whoever listens (the level screen's keyboard, while it waits). The window loop feeds SDL
// events; scripts press keys directly. Auto-repeat of a held key is not a new press, and a key
// pressed with Ctrl, Alt or the system key is a shortcut, not typing.
class KeyboardInput {
public:
    static KeyboardInput& Main();

    Event<char> LetterDown;  // 'A'..'Z'
    Event<> BackspaceDown;
    Event<> ReturnDown;

    // Raises the key's event.
    void Press(KeyPress key);
    // Whether anything listens to that key now: a script waits for this before pressing, so
    // a key is not lost while the screen is between two waits.
    bool HasListeners(KeyPress key) const;

    // Feeds one SDL event; answers whether it was a key this input raised.
    bool HandleSdlEvent(const SDL_Event& event);

    // The key a typed character stands for: a letter of either case; nothing otherwise.
    static std::optional<KeyPress> FromChar(char c);
};

}  // namespace Vexo::Engine
