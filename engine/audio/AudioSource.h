// Plays one clip at a time: volume, pitch, mute, loop, a readable and settable position, and an
// output mixer group. A one-shot source stops playing by itself once its clip has run out.
// Positions move with the frame's unscaled time (times the pitch) at the start of each frame,
// so a sound started in a frame has advanced one frame's time in the next. Disabling the
// component or its object stops it.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixerGroup;

class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    // Changing the clip stops the source.
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);    // clamped to 0..3
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    AudioMixerGroup* outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    // Seconds into the clip; setting it while playing jumps there. Clamped to the clip.
    float time() const { return position_; }
    void SetTime(float seconds);

    // Starts from the set position (0 after Stop or an end); while playing, restarts from 0.
    void Play();
    void Stop();                // back to the start
    void Pause();               // keeps the place
    void UnPause();
    // Playing and not paused by Pause (the listener's global pause does not change it).
    bool isPlaying() const { return playing_ && !paused_; }

    // The gain the device gets: 0 when muted, else volume x group gain x listener volume.
    float EffectiveGain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    void Advance(float seconds, bool listenerPaused);
    void StartVoice(float from);
    void StopVoice();
    void PushGain();

    AudioClipPtr clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    AudioMixerGroup* output_ = nullptr;
    float position_ = 0.f;
    bool playing_ = false;
    bool paused_ = false;
    bool heldByListener_ = false;
    AudioBackend::VoiceId voice_ = 0;
    bool voiceStartedPartWay_ = false;
};

}  // namespace engine
