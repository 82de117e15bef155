#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"

namespace Vexo::Engine {
namespace {

// A file that is not there, and one that opens (SDL itself) but is not the mixer: either
// way the device stays closed, the log says why, and the game goes on without sound.
TEST(MixerLibraryTest, AMissingOrForeignLibraryKeepsTheGameSilentAndSaysWhy) {
    struct Case {
        const char* fileName;
        const char* reason;
    };
    for (const Case& c : {Case{"libvexo-no-such-mixer.so.0", "libvexo-no-such-mixer.so.0"},
                          Case{"libSDL2-2.0.so.0", "libSDL2-2.0.so.0 lacks Mix_Init"}}) {
        SCOPED_TRACE(c.fileName);
        const MixerLibrary mixer(c.fileName);
        EXPECT_FALSE(mixer.IsOpen());
        EXPECT_NE(mixer.Error().find(c.reason), std::string::npos) << mixer.Error();

        LogCapture log;
        EXPECT_FALSE(MixerAudio::OpenDevice(mixer));
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, "[Audio] Can't open the mixer library: " + mixer.Error()));
    }
}

// SDL's dummy driver: a real device that mixes into nothing, through the library opened at
// run time. CTest hands the discovered tests only the first of its two SDL variables, so the
// test names the driver itself unless the run chose one.
TEST(MixerAudioTest, AShippedSoundDecodesAndPlaysThroughTheMixerOpenedAtRunTime) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(MixerLibrary::Main().IsOpen()) << MixerLibrary::Main().Error();
    ASSERT_TRUE(Audio::OpenDevice());
    const auto clip = AudioClip::Load(Paths::AssetsPath() / "sounds" / "good.ogg");
    ASSERT_TRUE(clip);
    ASSERT_NE(clip->Chunk(), nullptr);
    EXPECT_GT(clip->Length(), 0.0);

    MixerAudio audio(MixerLibrary::Main());
    const int voice = audio.OpenVoice();
    audio.Play(voice, clip, true);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Pause(voice);
    EXPECT_TRUE(audio.IsPaused(voice));
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Resume(voice);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_FALSE(audio.IsPaused(voice));
    audio.CloseVoice(voice);
}

}  // namespace
}  // namespace Vexo::Engine
