/*
 * Runs the sound system on a simulated audio backend, where clips are plain lengths and time moves
 * when a test advances it. Effects share a pool of five sources while music has a single source,
 * and much of the behaviour follows from which source holds a clip and whether it is playing. The
 * saved switches must be set before the system is initialised, as initialisation decides from them
 * whether the opening track starts. A last test loads the shipped library and checks the sounds it
 * is asked for.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SimulatedAudio.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Framework/Sound/SoundSystem.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::AudioClip;
using Engine::LogCapture;
using Engine::LogLevel;

// Clips have no file: each is a length of silence on the simulated backend.
constexpr std::string_view Library = R"({"audioFiles": [
    {"key": "generique", "clip": "", "channel": 1},
    {"key": "jingle", "clip": "", "channel": 1},
    {"key": "clic_down", "clip": "", "channel": 0},
    {"key": "good", "clip": "", "channel": 0},
    {"key": "long", "clip": "", "channel": 0},
    {"key": "good", "clip": "", "channel": 0}
]})";

// Gives each test its own backend, an emptied scene and a registered state provider, which Boot()
// relies on.
class SoundSystemTest : public ::testing::Test, public Testing::StateServices {
protected:
    SoundSystemTest() {
        audio = std::make_shared<Engine::SimulatedAudio>();
        Engine::Audio::Install(audio);
        Engine::SceneManager::Main().Reset();
        configs->Add<SoundLibrary>("SoundLibrary", Library);
        RegisterStateProvider();
    }
    ~SoundSystemTest() {
        // The scene is emptied while the backend is still installed, and the backend is removed
        // after that.
        Engine::SceneManager::Main().Reset();
        Engine::Audio::Install(nullptr);
    }

    // Boots the system with the given saved switches.
    std::shared_ptr<SoundSystem> Boot(bool music = true, bool effects = true) {
        auto library = configs->LoadConfigAsync<SoundLibrary>().Result();
        // Seconds, matched by position to the library entries: generique 8, jingle 3, clic_down
        // 0.1, good 0.5, long 10, and the second good 0.5. A new library entry needs a length at
        // the same place.
        const double lengths[] = {8.0, 3.0, 0.1, 0.5, 10.0, 0.5};
        for (std::size_t i = 0; i < library->audioFiles.size(); ++i) {
            library->SetClip(i, std::make_shared<AudioClip>(library->audioFiles[i].key, lengths[i]));
        }
        auto state = Services::GetService<IGameStateProvider>()->LoadStateAsync().Result();
        // Both switches are set on the loaded state before InitAsync, which takes them from there.
        state->GamePreferences.MusicEnabled = music;
        state->GamePreferences.SoundFxEnabled = effects;
        auto system = std::make_shared<SoundSystem>();
        Services::Register<ISoundSystem>(system);
        // The first key is the track that starts, looping, when music is on; the second is the
        // click effect.
        auto init = system->InitAsync("generique", "clic_down");
        EXPECT_TRUE(time.RunUntilDone(init));
        init.Result();
        return system;
    }

    // A source that has had no track holds no clip, so the pointer is checked before its name is
    // read.
    std::string MusicClip(SoundSystem& system) {
        auto& clip = system.MusicAudioSource().Clip();
        return clip ? clip->Name() : "";
    }

    std::shared_ptr<Engine::SimulatedAudio> audio;
};

// Selection takes the first source that is not playing, and source 0 when all five are busy. No
// time passes in this test, so a clip stops only by being paused or replaced.
TEST_F(SoundSystemTest, EffectSourceSelection) {
    auto system = Boot();
    const auto& sources = system->SoundAudioSources();
    EXPECT_EQ(sources[0]->Owner().Name(), "SoundAudioSources 0");
    EXPECT_EQ(sources[4]->Owner().Name(), "SoundAudioSources 4");

    // Five long effects fill the pool; a sixth cuts off source 0.
    for (int i = 0; i < 5; ++i) system->Play("long", false);
    for (const auto& source : sources) EXPECT_TRUE(source->IsPlaying());
    // "long" lasts ten seconds and none has ended, so there is no free source and the oldest
    // position is reused.
    system->Play("good", false);
    EXPECT_EQ(sources[0]->Clip()->Name(), "good");
    EXPECT_EQ(sources[1]->Clip()->Name(), "long");

    // A paused source counts as not playing and is taken first; a muted one still plays.
    sources[2]->Pause();
    // Source 2 is the only one not playing, so it is chosen over source 0 even though it still
    // holds its paused clip.
    system->Play("clic_down", false);
    EXPECT_EQ(sources[2]->Clip()->Name(), "clic_down");
    // Switching effects off silences the sources without stopping them, so source 3 must still
    // report that it is playing.
    system->SwitchSound(false);
    EXPECT_TRUE(sources[3]->IsPlaying());
    system->SwitchSound(true);
    system->Play("good", false);
    EXPECT_EQ(sources[0]->Clip()->Name(), "good");
}

// Stop and IsPlaying act on the first source in pool order that holds the clip, not on the one
// that started first or on every copy.
TEST_F(SoundSystemTest, LookupsAskTheFirstSourceHoldingTheClip) {
    auto system = Boot();
    const auto& sources = system->SoundAudioSources();
    system->Play("good", false);  // source 0
    system->Play("long", false);  // source 1
    // "good" lasts 0.5 seconds and is over, while "long" goes on for ten on source 1. The next
    // "long" therefore lands on source 0, ahead of the older copy.
    time.Advance(0.6);            // "good" has finished on source 0
    system->Play("long", false);  // source 0 is free again
    ASSERT_EQ(sources[0]->Clip()->Name(), "long");
    system->Stop("long");
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_TRUE(sources[1]->IsPlaying());  // only the first holder stops
    // The answer comes from source 0, which was just stopped, although source 1 is still playing
    // the same clip.
    EXPECT_FALSE(system->IsPlaying("long"));

    LogCapture log;
    EXPECT_FALSE(system->IsPlaying("nothing"));
    system->Stop("nothing");
    EXPECT_FALSE(system->PauseScope("nothing").has_value());
    EXPECT_FALSE(system->PauseScope("clic_down").has_value());  // no source holds it
    // One warning each from IsPlaying, Stop and PauseScope for the unknown key. The lookup of
    // clic_down is not counted, since the text names another key.
    EXPECT_EQ(log.Count("[SoundLibrary] Clip not found with key='nothing'"), 3u);
}

// The music switch pauses and resumes a track, and starts the opening one if none is held yet. A
// track that played to its end stays held, so the switch does not bring it back.
TEST_F(SoundSystemTest, MusicSwitchAndLooping) {
    {
        auto silent = Boot(false, true);
        EXPECT_EQ(MusicClip(*silent), "");
        // Nothing was loaded into the source at boot because music was off, so switching it on has
        // to start the track given to InitAsync.
        silent->SwitchMusic(true);
        EXPECT_EQ(MusicClip(*silent), "generique");
        EXPECT_TRUE(silent->MusicAudioSource().Loop());
    }
    // Removes the first system's sources from the scene before a second system creates its own.
    Engine::SceneManager::Main().Reset();
    auto system = Boot();
    auto& music = system->MusicAudioSource();
    EXPECT_EQ(music.Owner().Name(), "MusicAudioSource");
    ASSERT_TRUE(music.IsPlaying());
    time.Advance(2.0);
    // The voice id allows the position to be read from the backend itself, so a restart would show
    // even though the clip stayed the same.
    const int voice = music.VoiceId();
    const double before = audio->Position(voice);
    system->SwitchMusic(false);
    // One second passes with music off. Had the track kept running silently, its position would be
    // a full second ahead, far beyond the 0.05 allowed.
    time.Advance(1.0);
    system->SwitchMusic(true);
    EXPECT_NEAR(audio->Position(voice), before, 0.05);  // resumed where it was

    system->Play("generique", false);  // already looping: nothing changes
    EXPECT_TRUE(music.Loop());
    // Starting the track over would have put the position back near zero instead of about two
    // seconds.
    EXPECT_NEAR(audio->Position(voice), before, 0.05);

    system->Play("jingle", false);  // a different track replaces it, once
    EXPECT_EQ(MusicClip(*system), "jingle");
    // "jingle" lasts three seconds and was asked to play without looping, so it has ended by now.
    time.Advance(3.5);
    EXPECT_FALSE(music.IsPlaying());
    system->SwitchMusic(false);
    system->SwitchMusic(true);  // the finished track is still held: nothing restarts
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(MusicClip(*system), "jingle");
}

// Each scope remembers the switch values found when it was created and writes them back on
// disposal, whatever has happened in between. Nested scopes therefore have to be disposed from the
// inside out.
TEST_F(SoundSystemTest, ScopesRestoreWhatTheyCaptured) {
    auto system = Boot();
    auto outer = system->MuteScope();
    auto inner = system->MuteSoundsScope();
    inner.Dispose();
    EXPECT_FALSE(system->MusicEnabled());
    EXPECT_FALSE(system->SoundFxEnabled());  // the inner scope captured "off"
    // The outer scope was created with both switches on, so it is the one that brings sound back.
    outer.Dispose();
    EXPECT_TRUE(system->MusicEnabled());
    EXPECT_TRUE(system->SoundFxEnabled());

    auto scope = system->MuteSoundsScope();
    system->SwitchSound(false);
    scope.Dispose();
    EXPECT_TRUE(system->SoundFxEnabled());  // the switch made meanwhile is overwritten
    system->SwitchSound(false);
    scope.Dispose();  // a second disposal restores again
    EXPECT_TRUE(system->SoundFxEnabled());

    // Effects off: new requests are dropped, playing ones go on muted.
    system->Play("long", false);
    system->SwitchSound(false);
    // This request is refused while effects are off, so no source ever holds "good" in this test.
    system->Play("good", false);
    EXPECT_FALSE(system->IsPlaying("good"));
    EXPECT_TRUE(system->SoundAudioSources()[0]->Mute());
    EXPECT_TRUE(system->IsPlaying("long"));

    auto pause = system->PauseScope("long");
    ASSERT_TRUE(pause.has_value());
    // A paused clip counts as not playing, and disposing of the scope lets it go on.
    EXPECT_FALSE(system->IsPlaying("long"));
    pause->Dispose();
    EXPECT_TRUE(system->IsPlaying("long"));
}

// The system is registered but InitAsync is never called, so there is no library to look in.
// Static calls through Sound and direct calls must both return quietly.
TEST_F(SoundSystemTest, RequestsBeforeInitAreDroppedWithAWarning) {
    auto system = std::make_shared<SoundSystem>();
    Services::Register<ISoundSystem>(system);
    LogCapture log;
    Sound::Play("good");
    system->PlayClick();
    EXPECT_FALSE(Sound::IsPlaying("good"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SoundSystem] Play before the sound library is loaded"));
    // The request is dropped before the key is looked up, so the warning must not come with a
    // missing-clip error.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Clip not found"));
}

}  // namespace
}  // namespace Vexo

namespace Vexo {
namespace {

// Loads the real library asset rather than the silent test one, then goes through a fixed list of
// keys. A key added to the game is covered once it is added here too.
TEST(ShippedSoundLibrary, HasAClipForEverySoundKeyOfTheGame) {
    Testing::VirtualTime time;
    // Capturing starts before the library is loaded, so errors from the asset and from its clips
    // are both seen at the end.
    Engine::LogCapture log;
    auto handle = Engine::Assets::Catalog().LoadAssetAsync<SoundLibrary>("SoundLibrary");
    ASSERT_TRUE(time.RunUntilDone(handle.Task()));
    auto library = handle.Result();
    ASSERT_NE(library, nullptr);
    // Loading the asset brings in the entries; their clips are loaded in this second step, which
    // must finish before any clip is checked.
    auto clips = library->LoadClipsAsync();
    ASSERT_TRUE(time.RunUntilDone(clips));
    for (const char* key : {"generique",
                            "clic_down",
                            "woosh",
                            "levelSelection",
                            "apparitionGrille",
                            "cartouche1",
                            "cartouche2",
                            "chronoQuestion",
                            "good",
                            "bad",
                            "showletter",
                            "shownumber",
                            "chrono10choix5chiffres",
                            "wooshCartoucheAvanceeMotGrille",
                            "motTrouve",
                            "motPerdu",
                            "errorVexo",
                            "buzzerVexo",
                            "chronoVexo",
                            "chrono_bip_2",
                            "chrono_bip_1",
                            "bonusLetter",
                            "boom",
                            "gridComplete",
                            "applause",
                            "boo",
                            "victory"}) {
        const auto entry = library->Get(key);
        // Stops the test at a missing key, because the entry is dereferenced just below.
        ASSERT_TRUE(entry.has_value()) << key;
        EXPECT_NE(entry->clip, nullptr) << key;
        // Of the listed keys, the opening track is the one expected on the music channel; the rest
        // must use the effect sources.
        EXPECT_EQ(entry->channel,
                  std::string_view(key) == "generique" ? SoundChannel::Music : SoundChannel::Sound)
            << key;
    }
    EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "no clip may fail to load";
    // Released last, since the library being checked was obtained through this handle.
    handle.Release();
}

}  // namespace
}  // namespace Vexo
