// Sound: music by name with the substring rule, the copy limit of effects, clean-up with
// callbacks, volumes and switches, and going to the background and back.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "shell/SoundManager.h"
#include "tests/game/StoreFixture.h"

namespace popshop {
namespace {

// Passed explicitly where a test counts frames, so that 20 of them come to a third of a second.
constexpr float kFrame = 1.f / 60.f;

class Sound : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        SoundManager::UseClipLoader([this](std::string_view path) -> engine::AudioClipPtr {
            // Counted before the lookup, so requests for clips that do not exist are counted as
            // well.
            ++loads[std::string(path)];
            auto found = lengths.find(std::string(path));
            if (found == lengths.end()) return nullptr;
            // At 100 samples per second a clip of 0.5 s has 50 samples and one of 8 s has 800:
            // short buffers, but exact lengths.
            const int samples = static_cast<int>(found->second * 100);
            return std::make_shared<engine::AudioClip>(engine::AudioClip::NameFromPath(path), 100, 1,
                                                       std::vector<std::int16_t>(static_cast<std::size_t>(samples)));
        });
    }
    void TearDown() override {
        // The loader captures this fixture, so it has to be taken out before the fixture is
        // destroyed.
        SoundManager::UseClipLoader({});
        StoreFixture::TearDown();
    }
    // Called by the tests and not by SetUp, because one of them makes a second manager after a
    // restart.
    SoundManager& Make() {
        auto& object = engine::GameObject::Create("DontDestroyObject");
        return object.AddComponent<SoundManager>();
    }
    // The lengths are chosen against the waits in the tests: the 0.5 s sounds end within a 0.6 s
    // wait, while the 2 s phone sound outlasts both that wait and a one-second fade.
    std::map<std::string, float> lengths{{"Sounds/BGM/bgm_Main", 8.f},
                                         {"Sounds/BGM/bgm_shopping", 8.f},
                                         {"Sounds/SE/se_ButtonTap", 0.5f},
                                         {"Sounds/SE/se_coin_get", 0.5f},
                                         {"Sounds/SE/se_Main_phone_sound", 2.f},
                                         {"Sounds/SE/se_cooking_corn_bake", 0.5f},
                                         {"Sounds/Voice/voice_brother_yay", 0.5f}};
    std::map<std::string, int> loads;
    engine::TestRuntime rt;
};

TEST_F(Sound, MusicAskedForAgainByAnyNameItContainsKeepsPlaying) {
    auto& sound = Make();
    sound.PlayBGM("Sounds/BGM/bgm_Main", 0.5f, true);
    // Moves the track away from 0, so a restart would show up in its position.
    rt.StepFrames(30);
    engine::AudioSource* music = sound.BgmSource();
    ASSERT_NE(music, nullptr);
    const float position = music->time();
    EXPECT_GT(position, 0.f);
    // A request is ignored when the current name contains it. "bgm_Main" is part of the full path,
    // and the empty string is part of any name. The volume of 1 that comes with the request is
    // ignored too, so 0.5 stays.
    for (const char* again : {"bgm_Main", "Sounds/BGM/bgm_Main", ""}) {
        sound.PlayBGM(again, 1.f, true);
        EXPECT_EQ(sound.BgmFilePath(), "Sounds/BGM/bgm_Main") << again;
        EXPECT_FLOAT_EQ(sound.UniqueBGMVolume(), 0.5f) << again;
        EXPECT_FLOAT_EQ(music->time(), position) << again;
    }
    // Not part of the current name, so the track changes. The same source is used again, with a
    // new clip and its position back at 0.
    sound.PlayBGM("bgm_shopping", 1.f, true);
    EXPECT_EQ(sound.BgmFilePath(), "bgm_shopping");
    EXPECT_EQ(music->clip()->name(), "bgm_shopping");
    EXPECT_FLOAT_EQ(music->time(), 0.f);
    EXPECT_TRUE(music->loop());

    sound.PlayBGM("bgm_missing", 1.f, true);  // stops the old track, leaves a silent source
    // The name is kept even though no clip was found. That is why the second request below counts
    // as the same track and does not reach the loader again.
    EXPECT_EQ(sound.BgmFilePath(), "bgm_missing");
    EXPECT_EQ(music->clip(), nullptr);
    EXPECT_FALSE(music->isPlaying());
    sound.PlayBGM("bgm_missing", 1.f, true);
    EXPECT_EQ(loads["Sounds/BGM/bgm_missing"], 1);  // a missing clip is looked for once
}

TEST_F(Sound, TheCopyLimitRestartsTheOldestCopyInsteadOfAddingOne) {
    auto& sound = Make();
    sound.PlaySE("se_coin_get", 2, 1.f, 1.f);
    // Six frames apart, the two copies have different positions, so the test can tell which one
    // was restarted. Neither has reached its end at 0.5 s.
    rt.StepFrames(6);
    sound.PlaySE("Sounds/SE/se_coin_get", 2, 1.f, 1.f);  // same clip name
    rt.StepFrames(6);
    ASSERT_EQ(sound.SESources().size(), 2u);
    const float second = sound.SESources()[1].Source()->time();
    // The limit of 2 is reached, so the copy at index 0, the older one, goes back to the start.
    // The 0.2 asked for here is not applied to it.
    sound.PlaySE("se_coin_get", 2, 0.2f, 1.f);
    ASSERT_EQ(sound.SESources().size(), 2u);
    EXPECT_FLOAT_EQ(sound.SESources()[0].Source()->time(), 0.f);
    EXPECT_FLOAT_EQ(sound.SESources()[0].Source()->volume(), 1.f);  // the restarted copy keeps its own
    EXPECT_FLOAT_EQ(sound.SESources()[1].Source()->time(), second);

    // A limit of 0 means unlimited: the 2 earlier copies and these 4 make 6. No frame passes in
    // between, so no ended sound is cleared away.
    for (int i = 0; i < 4; ++i) sound.PlaySE("se_ButtonTap", 0, 1.f, 1.f);
    EXPECT_EQ(sound.SESources().size(), 6u);  // no limit
}

TEST_F(Sound, EndedSoundsAreCleanedUpAfterTheFrameWithTheirCallbacks) {
    auto& sound = Make();
    int effectEnded = 0, voiceEnded = 0;
    sound.PlaySE("se_ButtonTap", [&] { ++effectEnded; }, 0, 1.f);
    sound.PlayVoice("voice_brother_yay", [&] { ++voiceEnded; }, 0, 1.f);
    sound.PlaySE("se_Main_phone_sound", 0, 1.f, 1.f);
    // Still short of the 0.5 s clips' end. The next wait brings the total to 0.6 s, past their end
    // but not past that of the 2 s phone sound.
    rt.StepSeconds(0.4f);
    EXPECT_EQ(effectEnded + voiceEnded, 0);
    rt.StepSeconds(0.2f);
    EXPECT_EQ(effectEnded, 1);
    EXPECT_EQ(voiceEnded, 1);
    ASSERT_EQ(sound.SESources().size(), 1u);
    EXPECT_EQ(sound.SESources()[0].Name(), "se_Main_phone_sound");
    EXPECT_TRUE(sound.VoiceSources().empty());

    // Starting an effect accepts the full path, but stopping one does not: the path differs from
    // the clip's name "se_Main_phone_sound", so nothing is stopped.
    sound.StopSE("Sounds/SE/se_Main_phone_sound");  // entries match by the clip's own name
    EXPECT_EQ(sound.SESources().size(), 1u);
    sound.StopSE("se_Main_phone_sound");
    EXPECT_TRUE(sound.SESources().empty());

    int dropped = 0;
    // No frame is stepped before the check, so code that waits for a voice to end goes on even
    // when the clip cannot be loaded.
    sound.PlayVoice("voice_missing", [&] { ++dropped; }, 0, 1.f);
    EXPECT_EQ(dropped, 1);  // a voice that cannot play calls back at once
}

TEST_F(Sound, ACrossFadeTakesTheOldTrackOutAndTheNewOneInAtItsOwnFactor) {
    auto& sound = Make();
    sound.ChangeFadeBGM("bgm_Main", 1.f, 0.5f, true);  // nothing playing yet: at once
    engine::AudioSource* music = sound.BgmSource();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip()->name(), "bgm_Main");
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    sound.ChangeFadeBGM("Main", 1.f, 1.f, true);  // part of the track playing: nothing changes
    // Longer than the half second after which a one-second cross-fade changes tracks, so a fade
    // started by mistake would show in the volume.
    rt.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);

    // The second is split into two halves: 0.5 s for the old track to go out and 0.5 s for the new
    // one to come in.
    sound.ChangeFadeBGM("bgm_shopping", 1.f, 0.8f, true);
    rt.StepSeconds(0.25f);  // halfway out: 1 − 0.5² of the old track's volume
    EXPECT_EQ(music->clip()->name(), "bgm_Main");
    // 0.5 × 0.75 = 0.375. The tolerance allows for the fade moving in whole frames.
    EXPECT_NEAR(music->volume(), 0.5f * 0.75f, 0.03f);
    // 0.25 + 0.26 = 0.51 s, just past the change of tracks, so the new one has hardly begun to
    // rise.
    rt.StepSeconds(0.26f);  // out; the new track starts silent and comes in
    EXPECT_EQ(music->clip()->name(), "bgm_shopping");
    EXPECT_EQ(sound.BgmFilePath(), "bgm_shopping");
    EXPECT_LT(music->volume(), 0.05f);
    rt.StepSeconds(0.25f);  // halfway in: 0.5² of the new volume
    // 0.8 × 0.25 = 0.2, a quarter second into the new track's half.
    EXPECT_NEAR(music->volume(), 0.8f * 0.25f, 0.03f);
    rt.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    EXPECT_FLOAT_EQ(sound.UniqueBGMVolume(), 0.8f);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(Sound, FadingEverythingOutStopsEveryChannelAtTheEnd) {
    auto& sound = Make();
    sound.PlayBGM("bgm_Main", 0.5f, true);
    engine::AudioSource* loop = sound.PlaySELoop("se_cooking_corn_bake", 0.5f, 1.f);
    sound.PlaySE("se_Main_phone_sound", 0, 1.f);
    engine::AudioSource* music = sound.BgmSource();
    ASSERT_EQ(sound.SESources().size(), 1u);
    // Read before the fade, while the entry still exists. After the fade only the music source is
    // looked at, since the effect and loop entries are gone by then.
    engine::AudioSource* effect = sound.SESources()[0].Source();
    sound.StopAllFade(1.f);
    // Here the whole second is used for fading out, so 0.5 s is halfway. Each channel falls from
    // its own volume: 0.5 to 0.375 for the music and the loop, 1 to 0.75 for the effect.
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(music->volume(), 0.5f * 0.75f, 0.03f);
    EXPECT_NEAR(loop->volume(), 0.5f * 0.75f, 0.03f);
    EXPECT_NEAR(effect->volume(), 0.75f, 0.03f);
    EXPECT_TRUE(music->isPlaying());
    rt.StepSeconds(0.55f);
    EXPECT_FALSE(music->isPlaying());
    // The name must be cleared as well. If it stayed, the rule for repeated requests would take
    // the stopped track for one still playing and ignore a request for it.
    EXPECT_EQ(sound.BgmFilePath(), "");
    EXPECT_TRUE(sound.SELoopSources().empty());
    EXPECT_TRUE(sound.SESources().empty());
}

// What is heard is the music volume times the track's factor: 1 × 0.3 = 0.3, then 0.5 × 0.3 =
// 0.15. With the volume at 0 the factor can change to 0.6 without a sound, and raising the volume
// to 0.5 gives 0.5 × 0.6 = 0.3.
TEST_F(Sound, TheTrackFactorScalesTheMusicUnderEveryVolumeAndFade) {
    auto& sound = Make();
    sound.PlayBGM("bgm_Main", 1.f, true);
    engine::AudioSource* music = sound.BgmSource();
    sound.ChangeVolumeUniqueBGM(0.3f);  // the cooking result lowers the music
    EXPECT_FLOAT_EQ(sound.UniqueBGMVolume(), 0.3f);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    sound.ChangeVolumeBGM(0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.15f);
    sound.ChangeVolumeBGM(0.f);  // the music slider at 0 mutes it
    sound.ChangeVolumeUniqueBGM(0.6f);
    EXPECT_TRUE(music->mute());  // the factor leaves the mute alone
    EXPECT_FLOAT_EQ(music->volume(), 0.f);
    sound.ChangeVolumeBGM(0.5f);
    EXPECT_FALSE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    sound.ChangeVolumeUniqueBGM(0.3f);

    rt.StepFrame(kFrame);
    rt.NotifyPause(true);
    rt.NotifyPause(false);
    // Two frames beyond the delay, so the music is running again but its fade-in has only begun.
    rt.StepFrames(SoundManager::ResumeDelayFrames + 2);
    EXPECT_LT(music->volume(), 0.15f);
    rt.StepSeconds(SoundManager::ResumeFadeSeconds + 0.1f);
    EXPECT_FLOAT_EQ(music->volume(), 0.15f);  // the fade comes back to the factor, not to 1
    sound.PlayBGM("bgm_Main", 1.f, true);     // the same track again keeps the factor
    EXPECT_FLOAT_EQ(sound.UniqueBGMVolume(), 0.3f);
}

TEST_F(Sound, ALoopIsKeptByItsNameFollowsTheVolumeAndEndsOnlyWhenStopped) {
    auto& sound = Make();
    engine::AudioSource* loop = sound.PlaySELoop("se_cooking_corn_bake", 0.5f, 1.f);
    ASSERT_NE(loop, nullptr);
    // Four times the length of the 0.5 s clip, so the source can still be playing only because it
    // loops.
    rt.StepSeconds(2.f);
    EXPECT_TRUE(loop->isPlaying());
    const float position = loop->time();
    // A second request under the same name returns the running source and leaves its position
    // alone.
    EXPECT_EQ(sound.PlaySELoop("se_cooking_corn_bake", 1.f, 1.f), loop);
    EXPECT_FLOAT_EQ(loop->time(), position);
    sound.ChangeVolumeSE(0.4f);
    // 0.4 × 0.5 = 0.2. The 0.5 comes from the first call; had the second request's volume of 1
    // been taken over, this would be 0.4.
    EXPECT_FLOAT_EQ(loop->volume(), 0.2f);
    sound.StopSELoop("Sounds/SE/se_cooking_corn_bake");  // kept under the name as passed
    EXPECT_EQ(sound.SELoopSources().size(), 1u);
    sound.StopSELoop("se_cooking_corn_bake");
    EXPECT_TRUE(sound.SELoopSources().empty());
}

TEST_F(Sound, SwitchesAndVolumesTheSettingsDialogUses) {
    auto& sound = Make();
    sound.PlayBGM("bgm_Main", 1.f, true);
    engine::AudioSource* music = sound.BgmSource();
    // The slider's lowest position mutes the source as well as silencing it, and any later value
    // above 0 has to lift the mute again.
    sound.ChangeVolume(SoundType::BGM, 0.f);
    EXPECT_TRUE(music->mute());
    sound.ChangeVolume(SoundType::BGM, 0.3f);
    EXPECT_FALSE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);

    // Sounds started while effects are off are muted; switching back on lets them be heard.
    sound.EnabledSound(SoundType::SE, false);
    engine::AudioSource* loop = sound.PlaySELoop("se_cooking_corn_bake", 1.f, 1.f);
    sound.PlaySE("se_Main_phone_sound", 0, 1.f, 1.f);
    EXPECT_TRUE(loop->mute());
    EXPECT_TRUE(sound.SESources()[0].Source()->mute());
    sound.EnabledSound(SoundType::SE, true);
    EXPECT_FALSE(loop->mute());
    EXPECT_FALSE(sound.SESources()[0].Source()->mute());
    // Saving the switch also applies it at once to sounds already running, just as EnabledSound
    // does.
    sound.SaveEnabledSE(false);
    EXPECT_TRUE(loop->mute());
    sound.SaveEnabledSE(true);
    EXPECT_FALSE(loop->mute());

    sound.ChangeVolumeSE(0.6f);
    sound.SaveVolumeSE();
    // Stores the 0.3 set through ChangeVolume above. The voice volume is not changed or saved
    // here, so it comes back as 1.
    sound.SaveVolumeBGM();
    Restart();
    // The old manager has to go before the new one is made, because a second copy would destroy
    // itself. It goes immediately since no frame is stepped here, and `sound` must not be used
    // after this line.
    engine::Object::DestroyImmediate(&sound.gameObject());
    auto& restarted = Make();
    EXPECT_FLOAT_EQ(restarted.GetVolume(SoundType::SE), 0.6f);
    EXPECT_FLOAT_EQ(restarted.GetVolume(SoundType::BGM), 0.3f);
    EXPECT_FLOAT_EQ(restarted.GetVolume(SoundType::Voice), 1.f);
    EXPECT_TRUE(restarted.IsEnabled(SoundType::SE));
}

TEST_F(Sound, BackgroundAndBackHoldsEffectsForTwentyFramesAndFadesTheMusicIn) {
    auto& sound = Make();
    sound.PlayBGM("bgm_Main", 1.f, true);
    engine::AudioSource* music = sound.BgmSource();
    rt.StepFrame(kFrame);
    rt.NotifyPause(true);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.f);
    sound.PlaySE("se_ButtonTap", 0, 1.f, 1.f);
    // An effect asked for in the background is dropped, not kept for later: the list is still
    // empty after the return.
    EXPECT_TRUE(sound.SESources().empty());

    rt.NotifyPause(false);
    // One frame short of the delay: effects are still refused and the music still stands. The
    // single frame after it is the twentieth and ends the pause.
    rt.StepFrames(19, kFrame);
    sound.PlaySE("se_ButtonTap", 0, 1.f, 1.f);
    EXPECT_TRUE(sound.SESources().empty());
    EXPECT_FALSE(music->isPlaying());
    rt.StepFrame(kFrame);
    EXPECT_FALSE(sound.IsPausing());
    EXPECT_TRUE(music->isPlaying());
    // The music resumes near silence and rises from there, so it does not burst in at full volume.
    EXPECT_LT(music->volume(), 0.05f);
    sound.PlaySE("se_ButtonTap", 0, 1.f, 1.f);
    EXPECT_EQ(sound.SESources().size(), 1u);
    rt.StepSeconds(0.5f, kFrame);
    EXPECT_GT(music->volume(), 0.05f);
    EXPECT_LT(music->volume(), 1.f);
    // 1.1 s since the resume, by which time the fade has reached the full volume.
    rt.StepSeconds(0.6f, kFrame);
    EXPECT_FLOAT_EQ(music->volume(), 1.f);
}

TEST_F(Sound, APauseDuringThePendingResumeKeepsTheMusicPaused) {
    auto& sound = Make();
    sound.PlayBGM("bgm_Main", 1.f, true);
    engine::AudioSource* music = sound.BgmSource();
    rt.StepFrame(kFrame);
    rt.NotifyPause(true);
    rt.NotifyPause(false);
    // Half of the 20-frame delay, so the resume is still pending when the next pause arrives.
    rt.StepFrames(10, kFrame);
    rt.NotifyPause(true);  // back to the background before the resume came due
    // Well past the point where the first resume would have come due. The second pause must have
    // cancelled it, or the music would play in the background.
    rt.StepFrames(30, kFrame);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(sound.IsPausing());
    EXPECT_FLOAT_EQ(music->volume(), 0.f);
    rt.NotifyPause(false);
    // The delay is counted anew from the latest return; the 10 frames waited earlier do not
    // shorten it.
    rt.StepFrames(20, kFrame);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(sound.IsPausing());
}

// The pause state depends on there being a music source. Without one the manager does not count as
// pausing, so effects play even between the two notifications, and going to the background and
// back creates no source.
TEST_F(Sound, BackgroundBeforeAnyMusicChangesNothing) {
    auto& sound = Make();
    rt.StepFrame(kFrame);
    rt.NotifyPause(true);
    EXPECT_FALSE(sound.IsPausing());
    sound.PlaySE("se_ButtonTap", 0, 1.f, 1.f);
    EXPECT_EQ(sound.SESources().size(), 1u);
    rt.NotifyPause(false);
    EXPECT_EQ(sound.BgmSource(), nullptr);
}

}  // namespace
}  // namespace popshop
