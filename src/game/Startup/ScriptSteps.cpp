/*
 * Holds the handlers behind the script's step names and the table that binds them. A handler that
 * answers Wait is called again on the next frame, so it keeps its place in the Context's phase,
 * index and point and reads its arguments afresh on each call. Steps aimed at an element go
 * through TapPoint, which refuses a covered target, and then to the host's pointer. Map gestures
 * go to the touch input instead, and letters to the keyboard through PressKeys.
 */
#include "game/Startup/ScriptSteps.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/PointerInput.h"
#include "engine/input/TouchInput.h"
#include "engine/log/ErrorText.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/text/Utf.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"
#include "engine/world2d/Camera.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Step1/EnterWordController.h"
#include "game/Gameplay/Views/IQuestionView.h"
#include "game/Models/GameState.h"
#include "game/Models/GridWord.h"
#include "game/PreStartup.h"
#include "game/UI/WorldMap2D/MapCameraClickArea.h"

namespace Vexo {

namespace {

using Step = ScriptRunner::Step;
using Outcome = ScriptRunner::Outcome;
using Context = ScriptRunner::Context;

// How long a step waits for what it needs (an element, a keyboard that listens) by default.
constexpr int DefaultWaitFrames = 900;
// A start-up over a slow or missing network still ends within this.
constexpr int StartupWaitFrames = 3600;
// Moves of a drag; each is one frame, as a finger moves.
constexpr int DragMoves = 6;
// The press, moves and release of one tap or drag all carry this same id.
constexpr int PointerId = 0;

// The whole text must be the number: "12x" stops before the end and is refused, and a value too
// large for long comes back as an error code. A minus sign is accepted, so callers check the range
// themselves.
bool ParseInt(std::string_view text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// stof throws on text that is no number or out of range, and stops quietly at the first character
// it cannot use, so "1.5px" is caught by the length check. It also reads "inf" and "nan", which
// the finite check refuses.
bool ParseFloat(std::string_view text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(std::string(text), &used);
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

// Screen pixels from the top-left corner to the pointer's pixels from the lower-left, y up.
Engine::Vector2 FromTopLeft(float x, float y) {
    // On a screen 1080 pixels high, y = 100 from the top becomes 980 from the bottom.
    return {x, static_cast<float>(Engine::Screen::Height()) - y};
}

// A map object (a marker, a chest) has no rect: its centre is where the camera shows it.
bool IsMapObject(const Engine::SceneObject& object) {
    return object.GetRectTransform() == nullptr && Engine::Camera::Main() != nullptr;
}

// A rect's centre is taken from its laid-out world rect, so the layout must be up to date before
// this is called. Without a rect or a main camera the bare world position is used.
Engine::Vector2 CentreOf(const Engine::SceneObject& object) {
    if (const auto* rect = object.GetRectTransform()) return rect->WorldRect().Center();
    if (const auto* camera = Engine::Camera::Main())
        return camera->WorldToScreenPoint(object.GetTransform().Position()).XY();
    return object.GetTransform().Position().XY();
}

// The element's centre, once the element is there and nothing else lies on it.
std::optional<Engine::Vector2> TapPoint(Context& context, std::string_view path, std::string& why) {
    Engine::SceneObject* target = ScriptRunner::FindActive(path);
    if (target == nullptr) {
        why = "no active element " + std::string(path);
        return std::nullopt;
    }
    // Objects created or moved since the last frame have no current rects until the layout has
    // run; both the centre and the raycast depend on it.
    Engine::SceneManager::Main().Layout();
    const Engine::Vector2 at = CentreOf(*target);
    const Engine::Graphic* hit = context.host->pointer->Raycast(at);
    if (IsMapObject(*target)) {
        const bool onScreen = at.x >= 0.0f && at.y >= 0.0f &&
                              at.x < static_cast<float>(Engine::Screen::Width()) &&
                              at.y < static_cast<float>(Engine::Screen::Height());
        if (!onScreen) {
            why = std::string(path) + " lies off the screen";
            return std::nullopt;
        }
        // The map takes its taps through its click area; anything else there covers the object.
        if (hit == nullptr || hit->Owner().GetComponent<MapCameraClickArea>() == nullptr) {
            why = (hit != nullptr ? hit->Owner().Path() : std::string("nothing")) + " lies on " +
                  std::string(path);
            return std::nullopt;
        }
        return at;
    }
    if (hit == nullptr) {
        why = std::string(path) + " takes no tap";
        return std::nullopt;
    }
    const Engine::SceneObject& owner = hit->Owner();
    // The hit may be the target itself, a part of it, or something that contains it: a label
    // inside a button counts as the button, and a panel counts for the plain object it holds. A
    // hit on a sibling or on another window is a cover and fails the step.
    if (&owner != target && !owner.IsChildOf(*target) && !target->IsChildOf(owner)) {
        why = owner.Path() + " lies on " + std::string(path);
        return std::nullopt;
    }
    return at;
}

// Presses and releases at `at`: the press on the first call, the release on the next frame.
Outcome TapAt(Context& context, Engine::Vector2 at) {
    // The phase tells the two calls apart, so a step that ends in TapAt must leave phase alone and
    // pass the same point both times.
    if (context.phase == 0) {
        context.host->pointer->PointerDown(PointerId, at);
        context.phase = 1;
        return Outcome::Wait();
    }
    context.host->pointer->PointerUp(PointerId, at);
    return Outcome::Next();
}

// A single character is left to the keyboard's own mapping, which may have no key for it; longer
// names are matched exactly, in lower case.
std::optional<Engine::KeyPress> KeyNamed(std::string_view name) {
    if (name.size() == 1) return Engine::KeyboardInput::FromChar(name.front());
    if (name == "backspace") return Engine::KeyPress::Backspace();
    if (name == "return" || name == "enter") return Engine::KeyPress::Return();
    return std::nullopt;
}

// Presses the keys of `keys` from context.index on, each once something listens to it, one
// frame apart. `what` names the keys in a failure.
Outcome PressKeys(Context& context, const std::vector<Engine::KeyPress>& keys, std::string_view what) {
    Engine::KeyboardInput& keyboard = *context.host->keyboard;
    // One key takes three calls: the press, this idle one, and a third that presses the next key
    // or ends the step.
    if (context.phase == 1) {  // the frame after a press: let the screen take it
        context.phase = 0;
        // The limit on waiting for a listener thus counts from the last key, so a long word does
        // not use it up through the letters already typed.
        context.frame = 0;
        return Outcome::Wait();
    }
    // Also ends the step at once when there are no keys at all.
    if (context.index >= keys.size()) return Outcome::Next();
    const Engine::KeyPress key = keys[context.index];
    // Pressing without a listener would move index on and count the key as typed though nothing
    // had taken it.
    if (!keyboard.HasListeners(key)) {
        if (context.frame >= DefaultWaitFrames)
            return Outcome::Fail("nothing took " + std::string(what) + " within " +
                                 std::to_string(DefaultWaitFrames) + " frames");
        return Outcome::Wait();
    }
    keyboard.Press(key);
    ++context.index;
    context.phase = 1;
    return Outcome::Wait();
}

std::vector<Engine::KeyPress> LettersOf(const std::u16string& text, std::string& bad) {
    std::vector<Engine::KeyPress> keys;
    for (char16_t c : text) {
        // The range is checked before the cast to char, which would cut the code down to its low
        // byte: U+0141 would turn into 0x41 and be typed as 'A'.
        const auto key = c < 0x80 ? Engine::KeyboardInput::FromChar(static_cast<char>(c)) : std::nullopt;
        if (!key) {
            // The caller tells failure by `bad` being filled, not by the empty result, which an
            // empty text gives as well.
            bad = Engine::Utf16ToUtf8(std::u16string(1, c));
            return {};
        }
        keys.push_back(*key);
    }
    return keys;
}

Outcome WaitFor(Context& context) {
    const auto& args = context.step->args;
    long limit = DefaultWaitFrames;
    if (args.size() > 1 && (!ParseInt(args[1], limit) || limit < 0))
        return Outcome::Fail("\"" + args[1] + "\" is not a number of frames");
    // The element is looked for before the limit is checked, so a limit of 0 still looks once, and
    // an element that appears on the last frame allowed is found.
    if (ScriptRunner::FindActive(args[0]) != nullptr) return Outcome::Next();
    if (context.frame >= limit)
        return Outcome::Fail("no active element " + args[0] + " after " + std::to_string(limit) + " frames");
    return Outcome::Wait();
}

Outcome Frames(Context& context) {
    long count = 0;
    if (!ParseInt(context.step->args[0], count) || count < 0)
        return Outcome::Fail("\"" + context.step->args[0] + "\" is not a number of frames");
    // "frames 3" waits on its calls at frame 0, 1 and 2 and goes on at 3; "frames 0" goes on
    // within the same update.
    return context.frame >= count ? Outcome::Next() : Outcome::Wait();
}

Outcome Seconds(Context& context) {
    float seconds = 0.0f;
    if (!ParseFloat(context.step->args[0], seconds) || seconds < 0.0f)
        return Outcome::Fail("\"" + context.step->args[0] + "\" is not a number of seconds");
    // Unscaled time, so slowing or pausing the game's scaled time does not stretch the wait. The
    // tiny addition keeps rounding in the sum of frame times from costing one more frame.
    const double elapsed = Engine::Time::Clock().UnscaledTime() - context.startedAt;
    return elapsed + 1e-9 >= seconds ? Outcome::Next() : Outcome::Wait();
}

Outcome Tap(Context& context) {
    // The element is looked up for the press alone; by the release it may be gone or covered,
    // which must not fail the step.
    if (context.phase == 0) {
        std::string why;
        const auto at = TapPoint(context, context.step->args[0], why);
        if (!at) return Outcome::Fail(why);
        context.pointX = at->x;
        context.pointY = at->y;
    }
    // Released where it was pressed, even when the element moved meanwhile.
    return TapAt(context, {context.pointX, context.pointY});
}

// Takes the point as it is: unlike a tap on an element, nothing checks what lies there.
Outcome TapAtPoint(Context& context) {
    float x = 0.0f, y = 0.0f;
    if (!ParseFloat(context.step->args[0], x) || !ParseFloat(context.step->args[1], y))
        return Outcome::Fail("takes X Y in pixels");
    return TapAt(context, FromTopLeft(x, y));
}

Outcome Drag(Context& context) {
    const auto& args = context.step->args;
    float dx = 0.0f, dy = 0.0f;
    if (!ParseFloat(args[1], dx) || !ParseFloat(args[2], dy))
        return Outcome::Fail("takes PATH DX DY in pixels");
    // Script y goes down the screen; the pointer's goes up.
    const Engine::Vector2 delta{dx, -dy};
    if (context.phase == 0) {
        std::string why;
        const auto at = TapPoint(context, args[0], why);
        if (!at) return Outcome::Fail(why);
        context.pointX = at->x;
        context.pointY = at->y;
        const Engine::Vector2 from = *at;
        context.host->pointer->PointerDown(PointerId, from);
        context.phase = 1;
        return Outcome::Wait();
    }
    const Engine::Vector2 from{context.pointX, context.pointY};
    // Phase 0 presses, phases 1 to 6 move by a sixth of the way each, and phase 7 releases, so the
    // step takes eight calls. The last move already reaches the full distance, so the release
    // happens where the pointer stands.
    if (context.phase <= DragMoves) {
        const float t = static_cast<float>(context.phase) / static_cast<float>(DragMoves);
        context.host->pointer->PointerMove(PointerId, from + delta * t);
        ++context.phase;
        return Outcome::Wait();
    }
    context.host->pointer->PointerUp(PointerId, from + delta);
    return Outcome::Next();
}

// The map's gestures go to the per-frame touch list, as fingers would.
constexpr int GestureMoves = 10;
// A pinch holds both fingers down at once, so the two ids must differ.
constexpr int GestureFingerA = 101;
constexpr int GestureFingerB = 102;

Outcome DragAt(Context& context) {
    const auto& args = context.step->args;
    float x = 0.0f, y = 0.0f, dx = 0.0f, dy = 0.0f;
    if (!ParseFloat(args[0], x) || !ParseFloat(args[1], y) || !ParseFloat(args[2], dx) ||
        !ParseFloat(args[3], dy))
        return Outcome::Fail("takes X Y DX DY in pixels");
    auto& touches = Engine::TouchInput::Main();
    const Engine::Vector2 from = FromTopLeft(x, y);
    const Engine::Vector2 delta{dx, -dy};
    // Phase 0 puts the finger down, phases 1 to 10 move it by a tenth of the way each, and phase
    // 11 lifts it at the end point. Phase 5, for example, stands at half of the distance.
    if (context.phase == 0) {
        touches.FingerDown(GestureFingerA, from);
    } else if (context.phase <= GestureMoves) {
        touches.FingerMove(GestureFingerA, from + delta * (static_cast<float>(context.phase) / GestureMoves));
    } else {
        touches.FingerUp(GestureFingerA, from + delta);
        return Outcome::Next();
    }
    ++context.phase;
    return Outcome::Wait();
}

Outcome Pinch(Context& context) {
    const auto& args = context.step->args;
    float x = 0.0f, y = 0.0f, spread = 0.0f;
    if (!ParseFloat(args[0], x) || !ParseFloat(args[1], y) || !ParseFloat(args[2], spread))
        return Outcome::Fail("takes X Y DPX in pixels");
    auto& touches = Engine::TouchInput::Main();
    const Engine::Vector2 centre = FromTopLeft(x, y);
    // Half the distance between the fingers, which lie left and right of the centre. A spread of
    // 100 takes each from 150 to 200 pixels out, so the gap grows from 300 to 400; a negative
    // spread brings them together.
    const auto apart = [&](float t) { return Engine::Vector2{150.0f + spread * t / 2.0f, 0.0f}; };
    if (context.phase == 0) {
        touches.FingerDown(GestureFingerA, centre - apart(0.0f));
        touches.FingerDown(GestureFingerB, centre + apart(0.0f));
    } else if (context.phase <= GestureMoves) {
        const float t = static_cast<float>(context.phase) / GestureMoves;
        touches.FingerMove(GestureFingerA, centre - apart(t));
        touches.FingerMove(GestureFingerB, centre + apart(t));
    } else {
        touches.FingerUp(GestureFingerA, centre - apart(1.0f));
        touches.FingerUp(GestureFingerB, centre + apart(1.0f));
        return Outcome::Next();
    }
    ++context.phase;
    return Outcome::Wait();
}

Outcome Wheel(Context& context) {
    const auto& args = context.step->args;
    float x = 0.0f, y = 0.0f, steps = 0.0f;
    if (!ParseFloat(args[0], x) || !ParseFloat(args[1], y) || !ParseFloat(args[2], steps))
        return Outcome::Fail("takes X Y N");
    // Turns the wheel once, then lets a frame pass before the next step so that the screen can
    // take it.
    if (context.frame == 0) {
        Engine::TouchInput::Main().Wheel(FromTopLeft(x, y), steps);
        return Outcome::Wait();
    }
    return Outcome::Next();
}

Outcome Key(Context& context) {
    const auto key = KeyNamed(context.step->args[0]);
    if (!key) return Outcome::Fail("\"" + context.step->args[0] + "\" is no key (A-Z, backspace, return)");
    return PressKeys(context, {*key}, context.step->args[0]);
}

Outcome Type(Context& context) {
    std::string bad;
    // Worked out again on each call from the same argument, so context.index keeps pointing at the
    // same letter.
    const auto keys = LettersOf(Engine::Utf8ToUtf16(context.step->args[0]), bad);
    if (!bad.empty()) return Outcome::Fail("\"" + bad + "\" has no key");
    return PressKeys(context, keys, context.step->args[0]);
}

Outcome Seed(Context& context) {
    long seed = 0;
    // Checked before the cast, which would keep the low 32 bits and silently turn a larger number
    // into another seed.
    if (!ParseInt(context.step->args[0], seed) || seed < 0 || seed > 0xFFFFFFFFL)
        return Outcome::Fail("\"" + context.step->args[0] + "\" is not a seed");
    Engine::Random::Shared().Seed(static_cast<std::uint32_t>(seed));
    return Outcome::Next();
}

Outcome Start(Context& context) {
    const auto& args = context.step->args;
    std::string level;
    int universe = 0;
    // The options are read before the wait for the start-up, so a misspelt one fails on the first
    // call rather than after thousands of frames. An empty level is refused, and the universe must
    // lie between 1 and 999; left out, they stay empty and 0.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        long number = 0;
        if (arg.starts_with("level=") && arg.size() > 6) {
            level = std::string(arg.substr(6));
        } else if (arg.starts_with("universe=") && ParseInt(arg.substr(9), number) && number > 0 &&
                   number < 1000) {
            universe = static_cast<int>(number);
        } else {
            return Outcome::Fail("\"" + std::string(arg) + "\" is neither level=ID nor universe=N");
        }
    }
    // A host that sets no startupEnded counts as never ended, so the step then fails once its
    // frames are used up.
    const bool started = context.host->startupEnded && context.host->startupEnded();
    if (!started) {
        if (context.frame >= StartupWaitFrames)
            return Outcome::Fail("the start-up did not end within " + std::to_string(StartupWaitFrames) +
                                 " frames");
        return Outcome::Wait();
    }
    Engine::SceneObject* object = ScriptRunner::FindActive(CustomStartup::Name);
    CustomStartup* startup = object != nullptr ? object->GetComponent<CustomStartup>() : nullptr;
    if (startup == nullptr) return Outcome::Fail("the main scene has no CustomStartup");
    // The same component serves each start step of a script, so its previous run is stopped before
    // the fields are overwritten.
    startup->Stop();
    startup->controllerType = args[0];
    startup->level = level;
    startup->universeIndex = universe;
    // The whole universe of that index, every letter of it.
    startup->universeStart = u'A';
    startup->universeEnd = u'Z';
    auto run = startup->Run();
    // Asked right after Run returns, so this reports an error raised up to that point. The task is
    // then handed to Forget and the script goes on without waiting for it to end.
    if (run.IsFaulted()) return Outcome::Fail("no screen is named " + args[0]);
    Async::Forget(std::move(run), "ScriptRunner");
    return Outcome::Next();
}

// A saved game bigger than this is no hand-written script fixture.
constexpr std::uintmax_t MaxStateFileBytes = 1 << 20;

// Puts the game state of FILE (field-style JSON, as the game saves it) in place of the saved
// one. The start-up reads the save once, so this only means something before it begins. A
// relative FILE lies beside the script, which may be played from any folder.
Outcome State(Context& context) {
    // An absolute FILE replaces the folder altogether, as path joining does.
    const std::filesystem::path file = context.folder / context.step->args[0];
    // A registered state provider is taken as the sign that the start-up has begun.
    if (Services::IsRegistered<IGameStateProvider>())
        return Outcome::Fail("the start-up has begun; a game state goes in before it (first in the script)");
    std::error_code error;
    // The size is asked before anything is read, so a file over the limit is not loaded. Exactly
    // 1048576 bytes still pass.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return Outcome::Fail(file.string() + " cannot be read: " + error.message());
    if (size > MaxStateFileBytes)
        return Outcome::Fail(file.string() + " is too big for a game state (" + std::to_string(size) +
                             " bytes)");
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) return Outcome::Fail(file.string() + " cannot be read");
    std::string saved;
    try {
        // Read and written back: what the game finds is in the form it writes itself.
        saved = Engine::Json::Serialize(Engine::Json::Deserialize<GameState>(text, true), true);
    } catch (...) {
        return Outcome::Fail(file.string() +
                             " is no game state: " + Engine::ErrorText(std::current_exception()));
    }
    auto& store = Engine::Preferences::Store();
    // Both the write and the flush must succeed before the script goes on, since later steps rely
    // on this save being the one that is read.
    if (!store.SetString(GameStateProvider::Key, saved) || !store.Flush())
        return Outcome::Fail("the preference store refused the game state");
    return Outcome::Next();
}

Outcome Screenshot(Context& context) {
    // Relative to the working directory, unlike the state file, which is found beside the script.
    const std::filesystem::path file = context.step->args[0];
    if (!context.host->screenshot) return Outcome::Fail("this runner takes no screenshots");
    if (file.has_parent_path()) {
        std::error_code ignored;
        // The error is dropped on purpose: if the folder could not be made, writing the file fails
        // and the step reports that.
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    if (!context.host->screenshot(file)) return Outcome::Fail(file.string() + " could not be written");
    return Outcome::Next();
}

// Waits for the screen that `path` names before the keys are worked out.
bool ScreenUp(Context& context, std::string_view path, Outcome& wait) {
    // True lets the caller go on; otherwise `wait` holds what the caller must return, either
    // another frame or the failure.
    if (ScriptRunner::FindActive(path) != nullptr) return true;
    wait = context.frame >= DefaultWaitFrames
               ? Outcome::Fail("no " + std::string(path) + " on screen after " +
                               std::to_string(DefaultWaitFrames) + " frames")
               : Outcome::Wait();
    return false;
}

Outcome Answer(Context& context) {
    Outcome wait;
    // Asked only before the first press. The key may close this view, and the calls that finish
    // the step must not then wait for it to come back.
    if (context.index == 0 && context.phase == 0 && !ScreenUp(context, IQuestionView::Name, wait))
        return wait;
    const auto& question = SharedData::Get<IQuestionView::SharedQuestionData>()->question;
    if (!question) return Outcome::Fail("no question is shown");
    // An answer of any length but one character has no single key and fails the step.
    const auto key = question->Letter.size() == 1 ? Engine::KeyboardInput::FromChar(question->Letter.front())
                                                  : std::nullopt;
    if (!key) return Outcome::Fail("the answer \"" + question->Letter + "\" has no key");
    return PressKeys(context, {*key}, question->Letter);
}

Outcome TypeWord(Context& context) {
    Outcome wait;
    if (context.index == 0 && context.phase == 0 && !ScreenUp(context, "EnterWordView", wait)) return wait;
    // The word is read from the controller on each call, and index counts the letters already
    // typed, so the letters are pressed in the word's order from its start.
    const auto word = EnterWordController::GetOrCreate().Input().word;
    if (!word) return Outcome::Fail("no word is being entered");
    std::string bad;
    const auto keys = LettersOf(word->Word(), bad);
    if (!bad.empty()) return Outcome::Fail("\"" + bad + "\" has no key");
    return PressKeys(context, keys, Engine::Utf16ToUtf8(word->Word()));
}

}  // namespace

// Each row gives the name, the fewest and most arguments, the usage and the handler. Parse checks
// the counts, and handlers index their arguments relying on that, so a lower minimum needs a check
// in the handler. The usage completes the message "takes ...", which is why steps without
// arguments say "nothing".
std::vector<ScriptRunner::StepType> BuiltInScriptSteps() {
    return {
        {"wait-for", 1, 2, "PATH [FRAMES]", WaitFor},
        {"frames", 1, 1, "N", Frames},
        {"seconds", 1, 1, "S", Seconds},
        {"tap", 1, 1, "PATH", Tap},
        {"tap-at", 2, 2, "X Y", TapAtPoint},
        {"drag", 3, 3, "PATH DX DY", Drag},
        {"drag-at", 4, 4, "X Y DX DY", DragAt},
        {"pinch", 3, 3, "X Y DPX", Pinch},
        {"wheel", 3, 3, "X Y N", Wheel},
        {"key", 1, 1, "K (a letter, backspace or return)", Key},
        {"type", 1, 1, "TEXT", Type},
        {"seed", 1, 1, "N", Seed},
        {"state", 1, 1, "FILE", State},
        {"start", 1, 3, "SCREEN [level=ID] [universe=N]", Start},
        {"screenshot", 1, 1, "FILE", Screenshot},
        {"answer", 0, 0, "nothing", Answer},
        {"type-word", 0, 0, "nothing", TypeWord},
    };
}

}  // namespace Vexo
