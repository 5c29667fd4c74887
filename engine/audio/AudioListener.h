// The ear of the game: a global pause (the app in the background, an ad showing) that holds
// every source where it is, and a master volume over everything.
#pragma once

namespace engine {

class AudioListener {
public:
    // Paused sources keep their place and still count as playing; nothing advances or sounds.
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float volume);  // 0..1
};

}  // namespace engine
