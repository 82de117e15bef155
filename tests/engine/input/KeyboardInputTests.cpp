/*
 * Feeds hand-made SDL events to a KeyboardInput and records which of its three events are raised.
 * An accepted press must be reported as handled and reach exactly one listener; any other must do
 * neither. Listener counts and the mapping from typed characters are checked without SDL events.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/KeyboardInput.h"

namespace Vexo::Engine {
namespace {

// The event is zeroed first, so a field not set here has a fixed value. By default the press has
// no modifier and is not a repeat.
SDL_Event KeyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

TEST(KeyboardInputTest, SdlKeysBecomeTheGamesKeys) {
    struct Case {
        SDL_Event event;
        // Empty when the event has to be ignored.
        std::optional<KeyPress> raised;
    };
    // The same key as the first case, differing only in the event type, so that type alone must
    // make it ignored.
    SDL_Event keyUp = KeyDown(SDLK_a);
    keyUp.type = SDL_KEYUP;
    // SDL names letter keys by their lower-case code while the game uses capitals, with or without
    // Shift. Ctrl or Alt turns a letter into a shortcut and blocks it, and both Enter keys count
    // as Return.
    const std::vector<Case> cases = {
        {KeyDown(SDLK_a), KeyPress::Letter('A')},
        {KeyDown(SDLK_z, KMOD_LSHIFT), KeyPress::Letter('Z')},
        {KeyDown(SDLK_BACKSPACE), KeyPress::Backspace()},
        {KeyDown(SDLK_RETURN), KeyPress::Return()},
        {KeyDown(SDLK_KP_ENTER), KeyPress::Return()},
        {KeyDown(SDLK_1), std::nullopt},
        {KeyDown(SDLK_SPACE), std::nullopt},
        {KeyDown(SDLK_e, KMOD_LCTRL), std::nullopt},
        {KeyDown(SDLK_e, KMOD_RALT), std::nullopt},
        {KeyDown(SDLK_e, KMOD_NONE, 1), std::nullopt},
        {keyUp, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        KeyboardInput input;
        // All three kinds go into one list, so a press raised as the wrong kind or raised twice is
        // noticed too.
        std::vector<KeyPress> seen;
        input.LetterDown += [&](char c) { seen.push_back(KeyPress::Letter(c)); };
        input.BackspaceDown += [&] { seen.push_back(KeyPress::Backspace()); };
        input.ReturnDown += [&] { seen.push_back(KeyPress::Return()); };
        const bool handled = input.HandleSdlEvent(cases[i].event);
        EXPECT_EQ(handled, cases[i].raised.has_value()) << "case " << i;
        if (cases[i].raised) {
            // Fatal, because the next line reads the first element.
            ASSERT_EQ(seen.size(), 1u) << "case " << i;
            EXPECT_EQ(seen[0], *cases[i].raised) << "case " << i;
        } else {
            EXPECT_TRUE(seen.empty()) << "case " << i;
        }
    }
}

TEST(KeyboardInputTest, ListenersAreCountedPerKindOfKey) {
    KeyboardInput input;
    EXPECT_FALSE(input.HasListeners(KeyPress::Letter('A')));
    // Subscribing gives back an id, the only handle this test has for removing a lambda again.
    const auto id = input.ReturnDown += [] {};
    EXPECT_TRUE(input.HasListeners(KeyPress::Return()));
    EXPECT_FALSE(input.HasListeners(KeyPress::Letter('A')));
    EXPECT_FALSE(input.HasListeners(KeyPress::Backspace()));
    input.ReturnDown -= id;
    EXPECT_FALSE(input.HasListeners(KeyPress::Return()));
}

TEST(KeyboardInputTest, TypedCharactersMapToLetterKeysOnly) {
    EXPECT_EQ(KeyboardInput::FromChar('q'), KeyPress::Letter('Q'));
    EXPECT_EQ(KeyboardInput::FromChar('Q'), KeyPress::Letter('Q'));
    EXPECT_EQ(KeyboardInput::FromChar('-'), std::nullopt);
    // A lone 0xC3 is the first byte of a two-byte UTF-8 character, and is negative where char is
    // signed; it must be turned down like any other non-letter.
    EXPECT_EQ(KeyboardInput::FromChar('\xC3'), std::nullopt);
}

}  // namespace
}  // namespace Vexo::Engine
