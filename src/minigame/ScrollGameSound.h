// The mini-game's calls to the sound manager; a screen set up without one (a test) stays silent.
#pragma once
#include <string>

#include "shell/SoundManager.h"

namespace popshop::ScrollGameSound {

inline void PlaySE(const std::string& name) {
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlaySE(name, 0, 1.f, 1.f);
}
inline void PlayBGM(const std::string& name) {
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlayBGM(name, 1.f, true);
}
inline void ChangeVolumeUniqueBGM(float factor) {
    if (SoundManager::ExistsInstance()) SoundManager::Instance().ChangeVolumeUniqueBGM(factor);
}

}  // namespace popshop::ScrollGameSound
