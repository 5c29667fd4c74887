// Audio sources on the null backend: clips run out, loops wrap, pauses (own and global) hold
// the place, gains multiply through the mixer groups, and the backend hears the right calls.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"

namespace engine {
namespace {

// At 50 ms a step and pitch 1, a 0.2 s clip lasts four steps, which is how the frame counts below
// are worked out.
constexpr float kFrame = 0.05f;

AudioClipPtr Clip(float seconds, const char* name = "se_test") {
    return std::make_shared<AudioClip>(name, 1000, 1, std::vector<std::int16_t>(std::size_t(seconds * 1000)));
}

// Writes the calls it gets, as "start 1 0.25 loop" / "stop 1" / "pause 1" / "resume 1".
class RecordingBackend final : public AudioBackend {
public:
    // Not owned. The vector has to outlive the backend, so the test declares it before installing
    // the recorder.
    std::vector<std::string>* calls;
    explicit RecordingBackend(std::vector<std::string>* c) : calls(c) {}
    VoiceId Start(const AudioClip&, float from, bool loop) override {
        // The start position is written in hundredths of a second, cut to a whole number, so 0.1 s
        // reads as 10. The id in the line is the one returned just after.
        calls->push_back("start " + std::to_string(next_) + " " + std::to_string(int(from * 100)) + (loop ? " loop" : ""));
        return next_++;
    }
    void Stop(VoiceId v) override { calls->push_back("stop " + std::to_string(v)); }
    void SetPaused(VoiceId v, bool p) override { calls->push_back((p ? "pause " : "resume ") + std::to_string(v)); }
    // Gain changes are kept out of the call list, so the expected list does not depend on how
    // often the gain is sent.
    void SetGain(VoiceId, float g) override { lastGain = g; }
    float lastGain = -1.f;

private:
    // Ids count up from 1 and are not reused, so the list tells a restarted sound from the voice
    // before it.
    VoiceId next_ = 1;
};

// GoogleTest builds a new fixture for each test, so each one steps its own runtime.
class AudioSourceTest : public ::testing::Test {
protected:
    // Returns the source stopped, so a test can set pitch, loop or position before Play. The
    // component belongs to its new game object, and the reference is good until that object is
    // destroyed.
    AudioSource& Source(AudioClipPtr clip) {
        auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    TestRuntime rt;
};

TEST_F(AudioSourceTest, AOneShotStopsPlayingOnceItsClipHasRunOut) {
    struct Case { float length, pitch; int framesStillPlaying; };
    // The position after n frames is n * 0.05 * pitch. At pitch 1 the 0.5 s clip stands at 0.45
    // after 9 frames and ends on the tenth; at pitch 2 it stands at 0.4 after 4 and ends on the
    // fifth. The 0.12 s clip is at 0.10 after 2 frames, and the third carries it past the end.
    for (auto [length, pitch, frames] : {Case{0.5f, 1.f, 9}, {0.5f, 2.f, 4}, {0.12f, 1.f, 2}}) {
        AudioSource& source = Source(Clip(length));
        source.SetPitch(pitch);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        rt.StepFrames(frames, kFrame);
        EXPECT_TRUE(source.isPlaying()) << length << " s at pitch " << pitch;
        EXPECT_NEAR(source.time(), frames * kFrame * pitch, 1e-4f);
        rt.StepFrame(kFrame);
        EXPECT_FALSE(source.isPlaying()) << length << " s at pitch " << pitch;
        // Running out also rewinds, so the next Play starts from the beginning.
        EXPECT_EQ(source.time(), 0.f);
        Object::DestroyImmediate(source.gameObject());
    }
}

TEST_F(AudioSourceTest, LoopsWrapAndPositionsCanBeSet) {
    AudioSource& music = Source(Clip(0.2f, "bgm_test"));
    music.SetLoop(true);
    music.Play();
    rt.StepFrames(5, kFrame);  // 0.25 s into a 0.2 s loop
    EXPECT_TRUE(music.isPlaying());
    // The wrap keeps the overshoot: 0.25 - 0.2 leaves 0.05, where a plain restart would give 0.
    EXPECT_NEAR(music.time(), 0.05f, 1e-4f);

    AudioSource& effect = Source(Clip(1.f));
    // From 0.9 the first frame reaches 0.95 and the second reaches the end at 1.0.
    effect.SetTime(0.9f);
    effect.Play();  // starts where it was put
    rt.StepFrame(kFrame);
    EXPECT_NEAR(effect.time(), 0.95f, 1e-4f);
    rt.StepFrame(kFrame);
    EXPECT_FALSE(effect.isPlaying());
    effect.SetTime(5.f);
    EXPECT_EQ(effect.time(), 1.f);  // clamped to the clip
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndTheGlobalPauseHoldsEverything) {
    AudioSource& a = Source(Clip(0.3f));
    AudioSource& b = Source(Clip(0.3f));
    a.Play();
    b.Play();
    rt.StepFrame(kFrame);
    a.Pause();
    // A source's own pause makes isPlaying false, unlike the global pause further down, which
    // leaves it true for b.
    EXPECT_FALSE(a.isPlaying());
    rt.StepFrames(2, kFrame);
    EXPECT_NEAR(a.time(), 0.05f, 1e-4f);
    EXPECT_NEAR(b.time(), 0.15f, 1e-4f);

    AudioListener::SetPause(true);  // the app went to the background
    // Twenty frames are a whole second, while b has 0.15 s left, so b would end here if the global
    // pause did not hold it.
    rt.StepFrames(20, kFrame);
    EXPECT_TRUE(b.isPlaying());  // held, not ended: nothing gets cleaned up under an ad
    EXPECT_NEAR(b.time(), 0.15f, 1e-4f);
    // This lifts the source's own pause while the global one still holds, so the position must not
    // move until both are gone.
    a.UnPause();
    rt.StepFrame(kFrame);
    EXPECT_NEAR(a.time(), 0.05f, 1e-4f);
    AudioListener::SetPause(false);
    // Three frames add 0.15 s: b goes from 0.15 to its end at 0.3, and a from 0.05 to 0.2.
    rt.StepFrames(3, kFrame);
    EXPECT_FALSE(b.isPlaying());
    EXPECT_NEAR(a.time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, GainMultipliesThroughGroupsAndMuteSilences) {
    AudioSource& source = Source(Clip(1.f));
    AudioMixer& mixer = AudioMixer::Default();
    // An assertion that ends the test, because the group pointers are dereferenced below.
    ASSERT_TRUE(mixer.FindGroup("SE") && mixer.FindGroup("BGM") && mixer.FindGroup("Voice"));
    source.SetOutputAudioMixerGroup(mixer.FindGroup("SE"));
    source.SetVolume(0.8f);
    mixer.FindGroup("SE")->SetVolume(0.5f);
    mixer.master().SetVolume(0.5f);
    // Source, group and master multiply: 0.8 * 0.5 * 0.5 = 0.2. The listener volume then halves
    // that to 0.1.
    EXPECT_FLOAT_EQ(source.EffectiveGain(), 0.2f);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.EffectiveGain(), 0.1f);
    source.SetMute(true);
    EXPECT_EQ(source.EffectiveGain(), 0.f);
    EXPECT_EQ(mixer.FindGroup("Nope"), nullptr);
}

TEST_F(AudioSourceTest, TheBackendHearsStartsEndsPausesAndStopsOnDisable) {
    std::vector<std::string> calls;
    // Installed before the first Play, so the recorder hears every start from voice 1 on.
    AudioBackend::Use(std::make_unique<RecordingBackend>(&calls));
    AudioSource& source = Source(Clip(0.2f));
    source.Play();
    AudioListener::SetPause(true);
    AudioListener::SetPause(false);
    // Four frames cover the 0.2 s clip. The backend gets a stop for voice 1 even though the clip
    // ended by itself.
    rt.StepFrames(4, kFrame);  // runs out
    source.Play();
    // Deactivating the object stops voice 2 at once, without waiting for a frame.
    source.gameObject().SetActive(false);
    source.Play();  // an inactive source stays silent
    AudioSource& loop = Source(Clip(0.2f));
    loop.SetLoop(true);
    loop.SetTime(0.1f);
    loop.Play();
    // Two frames take the position from 0.1 to 0.2. Voice 3, begun in the middle of the clip, is
    // then stopped and voice 4 starts from 0.
    rt.StepFrames(2, kFrame);  // the tail ends: the whole clip loops from now on
    AudioBackend::Use(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1 0", "pause 1", "resume 1", "stop 1", "start 2 0", "stop 2",
                                               "start 3 10 loop", "stop 3", "start 4 0 loop"}));
    EXPECT_FALSE(source.isPlaying());
}

TEST(SdlMixerBackend, WithoutADeviceItSaysSoOnceAndTheGamePlaysSilently) {
    // SDL reads the driver hint when audio is initialised, so the made-up driver has no effect
    // once audio is up.
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "the sound system is already up in this process";
    // Override priority makes the hint win over an SDL_AUDIODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_driver", SDL_HINT_OVERRIDE);
    LogCapture log;
    EXPECT_FALSE(AudioBackend::UseSdlMixer());
    // Takes the made-up driver away again, so that later tests in this process can open a real
    // one.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    int lines = 0;
    for (const LogEntry& entry : log.Entries()) lines += entry.message.find("no sound device") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&AudioBackend::Current()), nullptr);
}

TEST(SdlMixerBackend, PlaysOnTheDummyDevice) {
    if (!AudioBackend::UseSdlMixer()) GTEST_SKIP() << "no sound device here";
    TestRuntime rt;
    auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
    source.SetClip(Clip(0.1f));
    source.Play();
    std::vector<AudioSource*> crowd;  // more voices than the mixer's first channels
    // SDL_mixer begins with 8 channels, so 41 sounding sources can play together only if more are
    // allocated.
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(&GameObject::Create("crowd").AddComponent<AudioSource>());
        crowd.back()->SetClip(Clip(0.5f));
        crowd.back()->Play();
    }
    // Three frames are 0.15 s: past the end of the 0.1 s clip, but well inside the 0.5 s clips of
    // the crowd.
    rt.StepFrames(3, kFrame);
    EXPECT_FALSE(source.isPlaying());
    for (AudioSource* s : crowd) EXPECT_TRUE(s->isPlaying());
    crowd.front()->Stop();
    EXPECT_FALSE(crowd.front()->isPlaying());
    AudioBackend::Use(nullptr);
}

}  // namespace
}  // namespace engine
