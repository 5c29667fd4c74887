// How the scene-configured triggers reach sound and vibration: effects as "Sounds/SE/{0}",
// voices as "Sounds/VOICE/{0}" by file name, at volume 1 and pitch 1 unless given, through the
// sound and vibration managers when the scene has them (a trigger in a scene without them
// stays quiet).
#pragma once

#include <string>

#include "services/NativeUtils.h"

namespace popshop::trigger {

inline const std::string SEPathFormat = "Sounds/SE/{0}";
inline const std::string VoicePathFormat = "Sounds/VOICE/{0}";

// A request by full resource path.
void PlaySEPath(const std::string& path, int maxCount = 0, float volume = 1.f);
// Requests by file name.
void PlaySE(const std::string& filename, int maxCount = 0, float volume = 1.f);
void PlayVoice(const std::string& filename, int maxCount = 0, float volume = 1.f);
void Vibrate(VibrationType type);

}  // namespace popshop::trigger
