// Music, effects and voices by name under the player's settings; pause and resume.
#include "shell/SoundManager.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "core/TobrinStorageManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"

namespace popshop {
namespace {

// Plays music on one reused source, and effects and voices on sources of their own that are
// tracked in lists and a map. Requests by name pass through a clip cache before they reach the
// music or one-shot path. Once per frame, ended one-shots are removed and their callbacks run,
// while looping effects stay until they are stopped. A source's volume is its channel's volume
// times the request's own factor, and fades multiply in a temporary level without touching the
// stored volumes. Awake has to run first, because it supplies the saved settings and the mixer
// groups.
constexpr auto kSettings = TobrinStorageFilename::Settings_Data;

// The function-local static is built on first use. While it holds an empty function, LoadAudioClip
// falls back to the shared sound library.
SoundManager::ClipLoader& CurrentLoader() {
    static SoundManager::ClipLoader loader;
    return loader;
}

const std::string& FolderOf(SoundType type) {
    switch (type) {
        case SoundType::BGM: return SoundManager::BGMFolder;
        case SoundType::Voice: return SoundManager::VoiceFolder;
        default: return SoundManager::SEFolder;
    }
}

}  // namespace

// ---------------------------------------------------------------- PlayingAudio

SoundManager::PlayingAudio::PlayingAudio(std::string name, engine::AudioSource& source, float uniqueVolume, Callback callBack)
    : name_(std::move(name)), audioSource_(source), callBack_(std::move(callBack)), uniqueVolume_(uniqueVolume) {}

// A null source counts as not playing, so CleanUp also retires entries whose source is gone, and
// their callbacks still run.
bool SoundManager::PlayingAudio::IsPlaying() const {
    engine::AudioSource* source = audioSource_.get();
    return source && source->isPlaying();
}

// The emptiness test matters because calling an empty std::function throws. The source is looked
// up again after the callback has run.
void SoundManager::PlayingAudio::PlayCallBack() {
    if (callBack_) callBack_();
    engine::Object::Destroy(audioSource_.get());
}

// Does not run the callback, so a sound cut short this way never reports its end. Callers drop the
// entry from its list or map straight afterwards.
void SoundManager::PlayingAudio::StopDestroy() {
    if (engine::AudioSource* source = audioSource_.get()) {
        source->Stop();
        engine::Object::Destroy(source);
    }
}

void SoundManager::PlayingAudio::Stop() {
    if (engine::AudioSource* source = audioSource_.get()) source->Stop();
}

// Starts from the stored factor every time, so repeated changes do not add up: factor 0.5 on
// channel volume 0.8 gives 0.4, and a later 1.0 gives 0.5.
void SoundManager::PlayingAudio::ChangeVolume(float channelVolume) {
    if (engine::AudioSource* source = audioSource_.get()) source->SetVolume(uniqueVolume_ * channelVolume);
}

void SoundManager::PlayingAudio::ChangeMute(bool mute) {
    if (engine::AudioSource* source = audioSource_.get()) source->SetMute(mute);
}

// ---------------------------------------------------------------- set-up and clips

void SoundManager::UseClipLoader(ClipLoader loader) { CurrentLoader() = std::move(loader); }

void SoundManager::Awake() {
    if (CheckInstance()) return;
    auto& mixer = engine::AudioMixer::Default();
    defaultBGMAudioMixer = mixer.FindGroup("BGM");
    defaultSEAudioMixer = mixer.FindGroup("SE");
    defaultVoiceAudioMixer = mixer.FindGroup("Voice");
    // The keys here must match those in the Save methods, or a saved choice would not be found
    // again. The volumes use the members' initial values as their defaults.
    enabledBGM_ = TobrinStorageManager::LoadOrDefault<bool>(kSettings, "EnabledBGM", true);
    enabledSE_ = TobrinStorageManager::LoadOrDefault<bool>(kSettings, "EnabledSE", true);
    enabledVoice_ = TobrinStorageManager::LoadOrDefault<bool>(kSettings, "EnabledVoice", true);
    bgmVolume_ = TobrinStorageManager::LoadOrDefault<float>(kSettings, "VolumeBGM", bgmVolume_);
    seVolume_ = TobrinStorageManager::LoadOrDefault<float>(kSettings, "VolumeSE", seVolume_);
    voiceVolume_ = TobrinStorageManager::LoadOrDefault<float>(kSettings, "VolumeVoice", voiceVolume_);
}

// A name without a slash gets its channel's folder, so "se_ButtonTap" as SE becomes
// "Sounds/SE/se_ButtonTap". The cache is keyed by the full path, so the short and long forms share
// one entry. A clip already cached is returned without asking the current loader.
engine::AudioClipPtr SoundManager::LoadAudioClip(const std::string& name, SoundType type) {
    const std::string path = name.find('/') == std::string::npos ? FolderOf(type) + name : name;
    if (auto found = audioClipDict_.find(path); found != audioClipDict_.end()) return found->second;
    engine::AudioClipPtr clip = CurrentLoader() ? CurrentLoader()(path) : engine::SoundLibrary::Shared().Load(path);
    audioClipDict_[path] = clip;  // a missing clip is remembered too, so it is looked for once
    return clip;
}

// Adds a new source to the manager's own object on each call. A switched-off channel still plays,
// only muted, so switching it on later makes the sound audible partway through.
engine::AudioSource& SoundManager::CreateAudioSource(const engine::AudioClipPtr& clip, float volume, float pitch, bool mute,
                                             engine::AudioMixerGroup* group) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.Stop();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetMute(mute);
    source.Play();
    source.SetOutputAudioMixerGroup(group);
    return source;
}

// The music source is created on the first request, which is why the other music methods test for
// null before using it.
engine::AudioSource& SoundManager::EnsureBgmSource() {
    if (!bgmSource_) bgmSource_ = gameObject().AddComponent<engine::AudioSource>();
    return *bgmSource_;
}

// ---------------------------------------------------------------- music

void SoundManager::PlayBGM(const std::string& filePath, float volume, bool loop) {
    // "bgm_Main" asked for while "Sounds/BGM/bgm_Main" plays keeps the music running.
    if (bgmFilePath_.find(filePath) != std::string::npos) return;
    // Stored as the caller gave it, without the folder added, since later name checks search
    // within this string.
    bgmFilePath_ = filePath;
    PlayBGM(LoadAudioClip(filePath, SoundType::BGM), volume, loop);
}

void SoundManager::PlayBGM(engine::AudioClipPtr clip, float volume, bool loop) {
    engine::AudioSource& source = EnsureBgmSource();
    // The clip that is already set is left alone, so the running track also keeps its volume
    // factor and loop setting.
    if (source.clip() == clip) return;
    uniqueBGMVolume_ = volume;
    // Forgets a position remembered from the previous track, so UnPauseTimeBGM cannot apply it to
    // this one.
    pauseTime_ = 0.f;
    source.SetTime(0.f);
    source.Stop();
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetVolume(bgmVolume_ * uniqueBGMVolume_);
    source.SetMute(!enabledBGM_);
    source.Play();
    source.SetOutputAudioMixerGroup(defaultBGMAudioMixer);
}

// Both the name and the clip are cleared because each PlayBGM overload compares against one of
// them. If either stayed, asking for the same track again would be ignored.
void SoundManager::StopBGM() {
    if (engine::AudioSource* source = bgmSource_.get()) {
        bgmFilePath_.clear();
        source->Stop();
        source->SetClip(nullptr);
    }
}

void SoundManager::PauseBGM() {
    if (engine::AudioSource* source = bgmSource_.get()) source->Pause();
}

void SoundManager::UnPauseBGM() {
    if (engine::AudioSource* source = bgmSource_.get()) source->UnPause();
}

// Pairs with UnPauseTimeBGM: the position is kept here and set again on resuming, whereas PauseBGM
// and UnPauseBGM do not record it.
void SoundManager::PauseTimeBGM() {
    if (engine::AudioSource* source = bgmSource_.get()) {
        pauseTime_ = source->time();
        source->Pause();
    }
}

void SoundManager::UnPauseTimeBGM() {
    if (engine::AudioSource* source = bgmSource_.get()) {
        source->UnPause();
        source->SetTime(pauseTime_);
    }
}

void SoundManager::ReplayBGM() {
    if (engine::AudioSource* source = bgmSource_.get()) {
        source->Stop();
        source->Play();
    }
}

// With an interval of 2, the old track fades out for 1 second and the new one fades in for 1
// second. With no track name recorded there is nothing to fade out, so the new track starts at
// once at full level. Fade works on all channels, so effects and voices dip along with the music.
void SoundManager::ChangeFadeBGM(const std::string& filePath, float interval, float volume, bool loop) {
    if (bgmFilePath_.find(filePath) != std::string::npos) return;
    if (bgmFilePath_.empty()) {
        PlayBGM(filePath, volume, loop);
        return;
    }
    const float half = interval / 2.f;
    // The values are captured by copy because the callback runs after this call has returned.
    // bgmFilePath_ keeps the old name until then.
    Fade(half, false, [this, filePath, half, volume, loop] {
        PlayBGM(filePath, volume, loop);
        Fade(half, true, {});
    });
}

// Stores the factor as well as applying it, so later channel changes and fades build on the new
// value.
void SoundManager::ChangeVolumeUniqueBGM(float volume) {
    uniqueBGMVolume_ = volume;
    if (engine::AudioSource* source = bgmSource_.get()) source->SetVolume(bgmVolume_ * volume);
}

void SoundManager::ChangeBGMAudioMixerGroup(engine::AudioMixerGroup* group) {
    if (engine::AudioSource* source = bgmSource_.get()) source->SetOutputAudioMixerGroup(group);
}

void SoundManager::ResetBGMAudioMixerGroup() { ChangeBGMAudioMixerGroup(defaultBGMAudioMixer); }

// ---------------------------------------------------------------- effects and voices

SoundManager::PlayingAudio* SoundManager::FindCountOverPlayingAudio(const std::string& clipName, int maxCount,
                                                                    std::vector<PlayingAudio>& list) {
    // Zero or less means no limit on copies of the same clip.
    if (maxCount <= 0) return nullptr;
    int count = 0;
    // Counts entries with this clip name and stops at the limit. With maxCount 2 and entries A, B,
    // A, the count reaches 2 and the first A is returned; with a single A the result is null and a
    // new sound may start.
    for (auto& entry : list)
        if (entry.Name() == clipName && ++count >= maxCount) break;
    if (count < maxCount) return nullptr;
    // New sounds are appended, so the first match is the one that was added earliest. The count
    // above guarantees that a match exists. The pointer is valid only until the list changes.
    auto oldest = std::find_if(list.begin(), list.end(), [&](const PlayingAudio& e) { return e.Name() == clipName; });
    return &*oldest;
}

// The common path for effects and voices. It either refuses the request, restarts an older copy,
// or creates and records a new source.
void SoundManager::PlayOneShot(SoundType channel, engine::AudioClipPtr clip, Callback callback, int maxCount,
                               float volume, float pitch) {
    const bool voice = channel == SoundType::Voice;
    // A refused voice runs its callback immediately, so a sequence waiting on it can continue. A
    // refused effect drops its callback.
    if (!clip || isPausing_) {
        if (voice && callback) callback();
        return;
    }
    auto& list = voice ? voiceSourceList_ : seSourceList_;
    // At the limit, the oldest copy starts over instead of a new source being added. It keeps its
    // own volume, pitch and callback, and those of this request are dropped.
    if (PlayingAudio* oldest = FindCountOverPlayingAudio(clip->name(), maxCount, list)) {
        if (engine::AudioSource* source = oldest->Source()) {
            source->Stop();
            source->Play();
        }
        return;
    }
    const float channelVolume = voice ? voiceVolume_ : seVolume_;
    const bool enabled = voice ? enabledVoice_ : enabledSE_;
    engine::AudioSource& source = CreateAudioSource(clip, channelVolume * volume, pitch, !enabled,
                                            voice ? defaultVoiceAudioMixer : defaultSEAudioMixer);
    // The request's factor is stored apart from the channel volume, so later volume changes can
    // recompute the product.
    list.emplace_back(clip->name(), source, volume, callback ? std::move(callback) : ActionExtensions::EmptyAction);
}

void SoundManager::PlaySE(const std::string& filePath, int maxCount, float volume, float pitch) {
    PlayOneShot(SoundType::SE, LoadAudioClip(filePath, SoundType::SE), ActionExtensions::EmptyAction, maxCount, volume,
                pitch);
}

void SoundManager::PlaySE(engine::AudioClipPtr clip, int maxCount, float volume, float pitch) {
    if (!clip) return;
    PlayOneShot(SoundType::SE, std::move(clip), ActionExtensions::EmptyAction, maxCount, volume, pitch);
}

void SoundManager::PlaySE(const std::string& filePath, Callback callback, int maxCount, float volume) {
    PlayOneShot(SoundType::SE, LoadAudioClip(filePath, SoundType::SE), std::move(callback), maxCount, volume, 1.f);
}

void SoundManager::PlaySE(engine::AudioClipPtr clip, Callback callback, int maxCount, float volume, float pitch) {
    PlayOneShot(SoundType::SE, std::move(clip), std::move(callback), maxCount, volume, pitch);
}

// Loops are keyed by the path exactly as given, and StopSELoop needs the same string. A second
// request returns the running source and ignores the new volume and pitch. The result is null when
// the clip cannot be loaded.
engine::AudioSource* SoundManager::PlaySELoop(const std::string& filePath, float volume, float pitch) {
    if (auto found = seLoopSourceDic_.find(filePath); found != seLoopSourceDic_.end()) return found->second.Source();
    engine::AudioClipPtr clip = LoadAudioClip(filePath, SoundType::SE);
    if (!clip) return nullptr;  // nothing to loop
    engine::AudioSource& source = CreateAudioSource(clip, seVolume_ * volume, pitch, !enabledSE_, defaultSEAudioMixer);
    source.SetLoop(true);
    seLoopSourceDic_.emplace(filePath, PlayingAudio(clip->name(), source, volume, ActionExtensions::EmptyAction));
    return &source;
}

// Matches the clip's own name, not the requested path, and removes only the first match, which is
// the earliest started. Its callback does not run.
void SoundManager::StopSE(const std::string& name) {
    auto found = std::find_if(seSourceList_.begin(), seSourceList_.end(),
                              [&](const PlayingAudio& e) { return e.Name() == name; });
    if (found == seSourceList_.end()) return;
    found->StopDestroy();
    seSourceList_.erase(found);
}

void SoundManager::StopSE() {
    for (auto& entry : seSourceList_) entry.StopDestroy();
    seSourceList_.clear();
}

void SoundManager::StopSELoop(const std::string& filePath) {
    auto found = seLoopSourceDic_.find(filePath);
    if (found == seLoopSourceDic_.end()) return;
    found->second.StopDestroy();
    seLoopSourceDic_.erase(found);
}

// LateUpdate does not look at loops, so their entries leave the map only through the two
// StopSELoop methods.
void SoundManager::StopSELoop() {
    for (auto& [name, entry] : seLoopSourceDic_) entry.StopDestroy();
    seLoopSourceDic_.clear();
}

void SoundManager::PlayVoice(const std::string& filePath, int maxCount, float volume, float pitch) {
    PlayOneShot(SoundType::Voice, LoadAudioClip(filePath, SoundType::Voice), ActionExtensions::EmptyAction, maxCount,
                volume, pitch);
}

void SoundManager::PlayVoice(engine::AudioClipPtr clip, int maxCount, float volume, float pitch) {
    if (!clip) return;
    PlayOneShot(SoundType::Voice, std::move(clip), ActionExtensions::EmptyAction, maxCount, volume, pitch);
}

void SoundManager::PlayVoice(const std::string& filePath, Callback callback, int maxCount, float volume) {
    PlayOneShot(SoundType::Voice, LoadAudioClip(filePath, SoundType::Voice), std::move(callback), maxCount, volume,
                1.f);
}

// A null clip is passed on rather than refused here, so that PlayOneShot still runs the callback.
void SoundManager::PlayVoice(engine::AudioClipPtr clip, Callback callback, int maxCount, float volume, float pitch) {
    PlayOneShot(SoundType::Voice, std::move(clip), std::move(callback), maxCount, volume, pitch);
}

void SoundManager::StopVoice() {
    for (auto& entry : voiceSourceList_) entry.StopDestroy();
    voiceSourceList_.clear();
}

void SoundManager::StopAll() {
    StopBGM();
    StopSE();
    StopSELoop();
    StopVoice();
}

// Sounds that start during the fade join it, because each step walks the current lists, and they
// are stopped at the end with the rest. The stored volumes stay as they were, so later sounds
// start at their usual level.
void SoundManager::StopAllFade(float interval) {
    Fade(interval, false, [this] { StopAll(); });
}

// ---------------------------------------------------------------- settings

float SoundManager::GetVolume(SoundType type) const {
    switch (type) {
        case SoundType::BGM: return bgmVolume_;
        case SoundType::Voice: return voiceVolume_;
        default: return seVolume_;
    }
}

bool SoundManager::IsEnabled(SoundType type) const {
    switch (type) {
        case SoundType::BGM: return enabledBGM_;
        case SoundType::Voice: return enabledVoice_;
        default: return enabledSE_;
    }
}

void SoundManager::EnabledSound(SoundType type, bool enabled) {
    switch (type) {
        case SoundType::BGM: enabledBGM_ = enabled; break;
        case SoundType::Voice: enabledVoice_ = enabled; break;
        default: enabledSE_ = enabled; break;
    }
    // Switching off changes only the flag: sounds already playing carry on, and new ones start
    // muted.
    if (!enabled) return;
    // Sounds started while the switch was off were muted; back on, they are heard again.
    if (type == SoundType::Voice) {
        for (auto& entry : voiceSourceList_) entry.ChangeMute(false);
    } else if (type != SoundType::BGM) {
        for (auto& entry : seSourceList_) entry.ChangeMute(false);
        for (auto& [name, entry] : seLoopSourceDic_) entry.ChangeMute(false);
    }
}

void SoundManager::ChangeVolume(SoundType type, float volume) {
    switch (type) {
        case SoundType::BGM: ChangeVolumeBGM(volume); break;
        case SoundType::Voice: ChangeVolumeVoice(volume); break;
        default: ChangeVolumeSE(volume); break;
    }
}

// Applies at once but is not saved; SaveVolumeBGM() writes the current value to storage. The
// effect and voice versions work the same way.
void SoundManager::ChangeVolumeBGM(float volume) {
    bgmVolume_ = volume;
    if (engine::AudioSource* source = bgmSource_.get()) {
        source->SetVolume(uniqueBGMVolume_ * volume);
        source->SetMute(uniqueBGMVolume_ * volume <= 0.f);
    }
}

void SoundManager::ChangeVolumeSE(float volume) {
    seVolume_ = volume;
    for (auto& entry : seSourceList_) entry.ChangeVolume(volume);
    for (auto& [name, entry] : seLoopSourceDic_) entry.ChangeVolume(volume);
}

void SoundManager::ChangeVolumeVoice(float volume) {
    voiceVolume_ = volume;
    for (auto& entry : voiceSourceList_) entry.ChangeVolume(volume);
}

void SoundManager::SaveVolumeBGM() { TobrinStorageManager::Save<float>(kSettings, "VolumeBGM", bgmVolume_); }
void SoundManager::SaveVolumeSE() { TobrinStorageManager::Save<float>(kSettings, "VolumeSE", seVolume_); }
void SoundManager::SaveVolumeVoice() { TobrinStorageManager::Save<float>(kSettings, "VolumeVoice", voiceVolume_); }

// Stores the value and applies it in one call, unlike the overload without a parameter, which
// stores what is already in use.
void SoundManager::SaveVolumeBGM(float volume) {
    TobrinStorageManager::Save<float>(kSettings, "VolumeBGM", volume);
    ChangeVolumeBGM(volume);
}
void SoundManager::SaveVolumeSE(float volume) {
    TobrinStorageManager::Save<float>(kSettings, "VolumeSE", volume);
    ChangeVolumeSE(volume);
}
void SoundManager::SaveVolumeVoice(float volume) {
    TobrinStorageManager::Save<float>(kSettings, "VolumeVoice", volume);
    ChangeVolumeVoice(volume);
}

// Mutes the source instead of stopping it, so the track is still set when the music is switched on
// again.
void SoundManager::SaveEnabledBGM(bool enabled) {
    TobrinStorageManager::Save<bool>(kSettings, "EnabledBGM", enabled);
    enabledBGM_ = enabled;
    if (engine::AudioSource* source = bgmSource_.get()) source->SetMute(!enabled);
}

void SoundManager::SaveEnabledSE(bool enabled) {
    TobrinStorageManager::Save<bool>(kSettings, "EnabledSE", enabled);
    enabledSE_ = enabled;
    for (auto& entry : seSourceList_) entry.ChangeMute(!enabled);
    for (auto& [name, entry] : seLoopSourceDic_) entry.ChangeMute(!enabled);
}

// ---------------------------------------------------------------- per frame, fades, pause

void SoundManager::CleanUp(std::vector<PlayingAudio>& list) {
    // Backwards, so entries can go during the walk; a callback's new sound lands behind it.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[static_cast<std::size_t>(i)].IsPlaying()) continue;
        // The entry is moved out and erased before its callback runs, because the callback may
        // start a sound in this same list and the vector may then reallocate. With entries 0 to 2
        // and entry 1 ended, the old entry 2 shifts to 1, a new sound lands at 2, and the walk
        // goes on at 0.
        PlayingAudio ended = std::move(list[static_cast<std::size_t>(i)]);
        list.erase(list.begin() + i);
        ended.PlayCallBack();
    }
}

void SoundManager::LateUpdate() {
    CleanUp(seSourceList_);
    CleanUp(voiceSourceList_);
}

// Scales what is playing without changing the stored volumes. Music at channel volume 0.8, factor
// 0.5 and level 0.25 comes out at 0.1.
void SoundManager::SetAllLevels(float level) {
    if (engine::AudioSource* source = bgmSource_.get()) source->SetVolume(bgmVolume_ * level * uniqueBGMVolume_);
    for (auto& entry : seSourceList_) entry.ChangeVolume(level * seVolume_);
    for (auto& [name, entry] : seLoopSourceDic_) entry.ChangeVolume(level * seVolume_);
    for (auto& entry : voiceSourceList_) entry.ChangeVolume(level * voiceVolume_);
}

engine::Coroutine SoundManager::Fade(float duration, bool in, Callback done) {
    // Two fades at once would overwrite each other's levels on the same sources, so the earlier
    // one is stopped first.
    BehaviourExtensions::SafeStopRoutine(*this, fadeRoutine_);
    // The level follows the square of t: at t = 0.5 a fade-in stands at 0.25 and a fade-out at
    // 0.75.
    fadeRoutine_ = BehaviourExtensions::CallLerpSmooth(
        *this, duration, [this, in](float t) { SetAllLevels(in ? t * t : 1.f - t * t); },
        done ? std::move(done) : ActionExtensions::EmptyAction);
    return fadeRoutine_;
}

// New one-shots stay refused until the frame delay is over. The pause left the music at volume 0,
// so it resumes silently and the fade raises it.
engine::Routine SoundManager::ResumeSteps() {
    co_await engine::WaitForFrames(ResumeDelayFrames);
    isPausing_ = false;
    UnPauseBGM();
    Fade(ResumeFadeSeconds, true, {});
}

void SoundManager::OnApplicationPause(bool paused) {
    engine::AudioSource* source = bgmSource_.get();
    // Until a music source exists, going to the background changes nothing, and one-shots are not
    // held back.
    if (!source) return;
    if (paused) {
        // A resume still counting its frames must not bring the music back in the background.
        BehaviourExtensions::SafeStopRoutine(*this, resumeRoutine_);
        // A fade left running would write its levels over the zero volume set below.
        BehaviourExtensions::SafeStopRoutine(*this, fadeRoutine_);
        isPause_ = true;
        source->SetVolume(0.f);
        source->Pause();
        isPausing_ = true;
    } else if (isPause_) {
        // isPause_ ends as soon as the app returns, while isPausing_ lasts until ResumeSteps
        // clears it. Testing isPause_ first means a resume without an earlier pause starts
        // nothing.
        isPause_ = false;
        resumeRoutine_ = StartCoroutine(ResumeSteps());
    }
}

}  // namespace popshop
