/*
 * Turns SDL key-down events and scripted key presses into the letter, Backspace and Return events.
 * HandleSdlEvent filters an SDL event, maps it to a KeyPress and passes it to Press, which scripts
 * call directly, so listeners see no difference.
 */
#include "engine/input/KeyboardInput.h"

#include <SDL.h>

namespace Vexo::Engine {

KeyPress KeyPress::Letter(char c) {
    // Other characters pass unchanged; FromChar is the entry that rejects non-letters.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return {Kind::Letter, c};
}

KeyboardInput& KeyboardInput::Main() {
    static KeyboardInput input;
    return input;
}

void KeyboardInput::Press(KeyPress key) {
    switch (key.kind) {
        case KeyPress::Kind::Letter:
            LetterDown.Raise(key.letter);
            break;
        case KeyPress::Kind::Backspace:
            BackspaceDown.Raise();
            break;
        case KeyPress::Kind::Return:
            ReturnDown.Raise();
            break;
    }
}

bool KeyboardInput::HasListeners(KeyPress key) const {
    switch (key.kind) {
        case KeyPress::Kind::Letter:
            return !LetterDown.Empty();
        case KeyPress::Kind::Backspace:
            return !BackspaceDown.Empty();
        case KeyPress::Kind::Return:
            return !ReturnDown.Empty();
    }
    return false;
}

std::optional<KeyPress> KeyboardInput::FromChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return KeyPress::Letter(c);
    return std::nullopt;
}

bool KeyboardInput::HandleSdlEvent(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    // Shift and Caps Lock are not in the mask, so shifted letters still count.
    if ((event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return false;
    const SDL_Keycode code = event.key.keysym.sym;
    std::optional<KeyPress> key;
    if (code >= SDLK_a && code <= SDLK_z) {
        // SDL's letter codes are consecutive: SDLK_c lies 2 after SDLK_a and gives 'C'.
        key = KeyPress::Letter(static_cast<char>('A' + (code - SDLK_a)));
    } else if (code == SDLK_BACKSPACE) {
        key = KeyPress::Backspace();
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        key = KeyPress::Return();
    }
    if (!key) return false;
    Press(*key);
    return true;
}

}  // namespace Vexo::Engine
