// The one place the game plays sound: music (one track, by name, with a per-track factor),
// one-shot and looping effects, and voices, under the player's per-channel switches and volumes
// from Settings_Data. Going to the background silences and pauses the music and holds new
// effects back; 20 frames after the return the music fades back in over a second.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/audio/AudioSource.h"

namespace popshop {

enum class SoundType { BGM = 0, SE = 1, Voice = 2 };

class SoundManager : public SingletonBehaviour<SoundManager> {
public:
    using Callback = std::function<void()>;
    using ClipLoader = std::function<engine::AudioClipPtr(std::string_view path)>;

    // One sound that plays: its clip's own name, its source and the request's own volume factor.
    class PlayingAudio {
    public:
        PlayingAudio(std::string name, engine::AudioSource& source, float uniqueVolume, Callback callBack);
        const std::string& Name() const { return name_; }
        engine::AudioSource* Source() const { return audioSource_.get(); }
        float UniqueVolume() const { return uniqueVolume_; }
        bool IsPlaying() const;
        void PlayCallBack();  // the callback, then the source goes
        void StopDestroy();
        void Stop();
        void ChangeVolume(float channelVolume);
        void ChangeMute(bool mute);

    private:
        std::string name_;
        engine::Handle<engine::AudioSource> audioSource_;
        Callback callBack_;
        float uniqueVolume_;
    };

    static inline const std::string BGMFolder = "Sounds/BGM/";
    static inline const std::string SEFolder = "Sounds/SE/";
    static inline const std::string VoiceFolder = "Sounds/Voice/";
    static constexpr int ResumeDelayFrames = 20;
    static constexpr float ResumeFadeSeconds = 1.f;

    // Where clips come from (the sound library unless a test says otherwise).
    static void UseClipLoader(ClipLoader loader);

    // ---- music
    void PlayBGM(const std::string& filePath, float volume = 1.f, bool loop = true);
    void PlayBGM(engine::AudioClipPtr clip, float volume = 1.f, bool loop = true);
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();
    void PauseTimeBGM();
    void UnPauseTimeBGM();
    void ReplayBGM();
    void ChangeFadeBGM(const std::string& filePath, float interval, float volume = 1.f, bool loop = true);
    void ChangeVolumeUniqueBGM(float volume);
    void ChangeBGMAudioMixerGroup(engine::AudioMixerGroup* group);
    void ResetBGMAudioMixerGroup();

    // ---- effects
    void PlaySE(const std::string& filePath, int maxCount = 0, float volume = 1.f, float pitch = 1.f);
    void PlaySE(engine::AudioClipPtr clip, int maxCount = 0, float volume = 1.f, float pitch = 1.f);
    void PlaySE(const std::string& filePath, Callback callback, int maxCount = 0, float volume = 1.f);
    void PlaySE(engine::AudioClipPtr clip, Callback callback, int maxCount, float volume, float pitch);
    engine::AudioSource* PlaySELoop(const std::string& filePath, float volume = 1.f, float pitch = 1.f);
    void StopSE(const std::string& name);
    void StopSE();
    void StopSELoop(const std::string& filePath);
    void StopSELoop();

    // ---- voices
    void PlayVoice(const std::string& filePath, int maxCount = 0, float volume = 1.f, float pitch = 1.f);
    void PlayVoice(engine::AudioClipPtr clip, int maxCount = 0, float volume = 1.f, float pitch = 1.f);
    void PlayVoice(const std::string& filePath, Callback callback, int maxCount = 0, float volume = 1.f);
    void PlayVoice(engine::AudioClipPtr clip, Callback callback, int maxCount, float volume, float pitch);
    void StopVoice();

    void StopAll();
    void StopAllFade(float interval);

    // ---- settings
    float GetVolume(SoundType type) const;
    bool IsEnabled(SoundType type) const;
    // In memory only. Switching a channel back on un-mutes the sounds that play on it.
    void EnabledSound(SoundType type, bool enabled);
    void ChangeVolume(SoundType type, float volume);
    void ChangeVolumeBGM(float volume);
    void ChangeVolumeSE(float volume);
    void ChangeVolumeVoice(float volume);
    void SaveVolumeBGM();
    void SaveVolumeSE();
    void SaveVolumeVoice();
    void SaveVolumeBGM(float volume);
    void SaveVolumeSE(float volume);
    void SaveVolumeVoice(float volume);
    void SaveEnabledBGM(bool enabled);
    void SaveEnabledSE(bool enabled);

    // ---- state, for the screens and tests
    const std::string& BgmFilePath() const { return bgmFilePath_; }
    float UniqueBGMVolume() const { return uniqueBGMVolume_; }
    engine::AudioSource* BgmSource() const { return bgmSource_.get(); }
    const std::vector<PlayingAudio>& SESources() const { return seSourceList_; }
    const std::map<std::string, PlayingAudio>& SELoopSources() const { return seLoopSourceDic_; }
    const std::vector<PlayingAudio>& VoiceSources() const { return voiceSourceList_; }
    bool IsPause() const { return isPause_; }
    bool IsPausing() const { return isPausing_; }

    // Output groups; the engine mixer's "BGM", "SE" and "Voice" unless the scene sets others.
    engine::AudioMixerGroup* defaultBGMAudioMixer = nullptr;
    engine::AudioMixerGroup* defaultSEAudioMixer = nullptr;
    engine::AudioMixerGroup* defaultVoiceAudioMixer = nullptr;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::AudioClipPtr LoadAudioClip(const std::string& name, SoundType type);
    void PlayOneShot(SoundType channel, engine::AudioClipPtr clip, Callback callback, int maxCount, float volume,
                     float pitch);
    static PlayingAudio* FindCountOverPlayingAudio(const std::string& clipName, int maxCount,
                                                   std::vector<PlayingAudio>& list);
    engine::AudioSource& CreateAudioSource(const engine::AudioClipPtr& clip, float volume, float pitch, bool mute,
                                   engine::AudioMixerGroup* group);
    engine::AudioSource& EnsureBgmSource();
    void CleanUp(std::vector<PlayingAudio>& list);
    void SetAllLevels(float level);
    engine::Coroutine Fade(float duration, bool in, Callback done);
    engine::Routine ResumeSteps();

    std::string bgmFilePath_;
    engine::Handle<engine::AudioSource> bgmSource_;
    float uniqueBGMVolume_ = 0.f;
    std::vector<PlayingAudio> seSourceList_;
    std::map<std::string, PlayingAudio> seLoopSourceDic_;
    std::vector<PlayingAudio> voiceSourceList_;
    float bgmVolume_ = 1.f, seVolume_ = 1.f, voiceVolume_ = 1.f;
    float pauseTime_ = 0.f;
    bool enabledBGM_ = true, enabledSE_ = true, enabledVoice_ = true;
    std::map<std::string, engine::AudioClipPtr> audioClipDict_;
    bool isPause_ = false;
    bool isPausing_ = false;
    engine::Coroutine resumeRoutine_;
    engine::Coroutine fadeRoutine_;
};

}  // namespace popshop
