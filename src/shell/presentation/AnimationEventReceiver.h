// Relays an animator's animation events to sound, voice, vibration, a random animator number,
// scene events and the object's own removal. Each hook is registered under its own name, so a
// clip's event "OnPlaySE" with the string "se_ButtonTap" plays that effect.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Animator;
}

namespace popshop {

class AnimationEventReceiver : public engine::Component, public engine::AnimationEventListener {
public:
    struct FilenameArray {
        std::vector<std::string> stringArray;
        // One of the names, uniformly.
        const std::string& GetRandom() const;
    };

    AnimationEventReceiver();

    int randomIntMin = 0, randomIntMax = 0;
    std::vector<FilenameArray> randomPlaySEFilenames;
    std::vector<FilenameArray> randomPlayVoiceFilenames;
    engine::ui::UiEvent<> onEvent1, onEvent2, onEvent3;
    std::vector<engine::ui::UiEvent<>> eventArray;

    // A listener's index-out-of-range error becomes a std::runtime_error reading
    // "<object path> <caught text>"; other errors pass unchanged.
    void OnEvent1();
    void OnEvent2() { onEvent2.Invoke(); }
    void OnEvent3() { onEvent3.Invoke(); }
    // An index outside eventArray is std::out_of_range.
    void OnEventArray(int index);
    // The animator's integer "RandomInt" becomes a number in [randomIntMin, randomIntMax).
    void OnRandomInt();
    void OnPlaySE(const std::string& filename);
    void OnPlaySEMaxCount(const std::string& filename, int maxCount);
    void OnPlaySEVolume(const std::string& filename, float volume);
    // Nothing for an index past the groups; a negative one is std::out_of_range.
    void OnPlayRandomSE(int index);
    void OnPlayVoice(const std::string& filename);
    void OnPlayVoiceMaxCount(const std::string& filename, int maxCount);
    void OnPlayVoiceVolume(const std::string& filename, float volume);
    void OnPlayRandomVoice(int index);
    void OnPlayVibrationOnce();
    void OnPlayVibrationOnceStrong();
    void OnPlayVibrationOnceWeak();
    void OnPlayVibrationDoubleStrong();
    void OnPlayVibrationDoubleWeak();
    void OnPlayVibrationTriple();
    void DestroyObject();
    void DisableObject();

protected:
    void Awake() override;

private:
    static const FilenameArray* Group(const std::vector<FilenameArray>& groups, int index);

    engine::Handle<engine::Animator> animator_;
    int randomIntHash_;  // "RandomInt"
};

}  // namespace popshop
