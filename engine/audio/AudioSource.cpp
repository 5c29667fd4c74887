// Audio source playback state: position, ends and loops kept here; the backend only sounds it.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

// Keeps the playback state of a source and mirrors it to a backend voice. Play registers the
// source with the audio system and starts a voice; the system then calls Advance, which moves
// position_, handles the end or the loop and refreshes the gain. The position comes from frame
// time and is never read back from the voice, so a source still runs its course when the voice id
// is 0.
void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    PushGain();
}

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.f, 3.f); }

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    PushGain();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    output_ = group;
    PushGain();
}

float AudioSource::EffectiveGain() const {
    if (mute_) return 0.f;
    float gain = volume_ * (output_ ? output_->gain() : AudioMixer::Default().master().gain());
    return gain * AudioSystem::Get().listenerVolume();
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.f;
    position_ = std::clamp(seconds, 0.f, length);
    // A voice has no seek, so a jump replaces it; StartVoice holds the new one again if the source
    // is paused.
    if (playing_ && voice_) StartVoice(position_);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // playing_ stays true during a pause, so Play on a paused source also restarts from 0.
    if (playing_) position_ = 0.f;
    if (position_ >= clip_->length()) position_ = 0.f;
    playing_ = true;
    paused_ = false;
    AudioSystem::Get().Add(*this);
    StartVoice(position_);
}

void AudioSource::Stop() {
    StopVoice();
    playing_ = false;
    paused_ = false;
    position_ = 0.f;
    if (auto* system = AudioSystem::Existing()) system->Remove(*this);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_) AudioBackend::Current().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    // While the listener is paused the voice stays held; Advance releases it once that pause ends.
    if (voice_ && !heldByListener_) AudioBackend::Current().SetPaused(voice_, false);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::StartVoice(float from) {
    StopVoice();
    AudioBackend& backend = AudioBackend::Current();
    voice_ = backend.Start(*clip_, from, loop_);
    voiceStartedPartWay_ = from > 0.f;
    if (!voice_) return;
    backend.SetGain(voice_, EffectiveGain());
    // StopVoice cleared this flag, so it is taken afresh from the listener for the new voice.
    heldByListener_ = AudioSystem::Get().listenerPaused();
    if (paused_ || heldByListener_) backend.SetPaused(voice_, true);
}

void AudioSource::StopVoice() {
    if (voice_) AudioBackend::Current().Stop(voice_);
    voice_ = 0;
    heldByListener_ = false;
}

void AudioSource::PushGain() {
    if (voice_) AudioBackend::Current().SetGain(voice_, EffectiveGain());
}

void AudioSource::Advance(float seconds, bool listenerPaused) {
    if (!playing_) return;
    if (listenerPaused != heldByListener_) {
        heldByListener_ = listenerPaused;
        if (voice_ && !paused_) AudioBackend::Current().SetPaused(voice_, listenerPaused);
    }
    if (listenerPaused || paused_) return;
    // clip_ is set here: Play refuses a null clip and SetClip stops the source before swapping.
    const float length = clip_->length();
    position_ += seconds * pitch_;
    if (position_ >= length) {
        if (!loop_ || length <= 0.f) {
            Stop();
            return;
        }
        // Keeps the overshoot so loops don't drift: in a 2 s clip, 1.9 plus 0.25 gives 0.15.
        position_ = std::fmod(position_, length);
        // A loop started part-way played its tail once; from here the whole clip repeats.
        if (voiceStartedPartWay_) StartVoice(0.f);
    }
    // Group and listener volume changes don't notify sources, so this is how they reach a sounding
    // voice.
    PushGain();
}

}  // namespace engine
