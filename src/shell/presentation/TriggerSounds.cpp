// Trigger requests to the sound and vibration managers.
#include "shell/presentation/TriggerSounds.h"

#include "engine/base/CompositeFormat.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

namespace popshop::trigger {

// Passes sound and vibration requests on to their managers. PlaySE builds a path from a file name
// and goes through PlaySEPath, while PlayVoice builds its own. Each request checks ExistsInstance
// before calling Instance, so a scene without that manager drops the request.
void PlaySEPath(const std::string& path, int maxCount, float volume) {
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlaySE(path, maxCount, volume, 1.f);
}

void PlaySE(const std::string& filename, int maxCount, float volume) {
    PlaySEPath(engine::Format(SEPathFormat, filename), maxCount, volume);
}

void PlayVoice(const std::string& filename, int maxCount, float volume) {
    if (SoundManager::ExistsInstance())
        SoundManager::Instance().PlayVoice(engine::Format(VoicePathFormat, filename), maxCount, volume, 1.f);
}

void Vibrate(VibrationType type) {
    if (VibrationManager::ExistsInstance()) VibrationManager::Instance().PlayVibration(type);
}

}  // namespace popshop::trigger
