// Decodes sound files into clips: WAV through SDL (no sound device needed), OGG through the
// SDL mixer once its device is open. Failures are logged and give null.
#pragma once

#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioClipPtr DecodeAudioFile(const std::filesystem::path& file);

}  // namespace engine
