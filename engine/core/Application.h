// The application's state as game code sees it: quitting, pausing and focus, sent to every
// component's OnApplicationQuit / OnApplicationPause / OnApplicationFocus.
#pragma once

namespace engine {

class Application {
public:
    // Asks the run loop to stop after this frame; OnApplicationQuit runs as it stops.
    static void Quit();
    static bool isQuitRequested();
    static void SetPaused(bool paused);  // the host went to the background / came back
    static void SetFocused(bool focused);
    static bool isPaused();
    static bool isFocused();
    static void SetTargetFrameRate(int fps);
    static int targetFrameRate();  // 60 unless set
};

}  // namespace engine
