#pragma once
// Pauses a chapter or a survival run: Escape, a gamepad's Start, the phone's back button, the pause
// button on screen, or the window losing focus stop game time and show the pause screen, which offers
// Resume, Settings, Leave (to the mode's menu, saving nothing the game would not save anyway) and, on
// the desktop, Quit.
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class PauseMenu final : public Component {
public:
    Ref<GameObject> screen;     // the pause screen; hidden while the game runs
    Ref<GameObject> settings;   // the settings screen over it (optional)
    Ref<GameObject> pauseButton;  // the on-screen pause button, hidden while paused (optional)
    std::string leaveScene = "Menu";
    Ref<LanguageSource> language;                     // the scene's state holder
    std::vector<std::pair<Ref<Text>, int>> captions;  // the screen's labels and their TextId

    void references(References& r) const override {
        r.need("screen", screen).need("language", language).may("settings", settings).may("pauseButton", pauseButton);
    }
    bool runsWhilePaused() const override { return true; }

    void start() override;
    void update() override;

    void Pause();
    void Resume();
    void OpenSettings();
    void Leave();
    void Quit();

    // The keys that pause and resume; "ac back" is the phone's back button.
    static bool pauseKeyDown(const Input& input);
    static bool backKeyDown(const Input& input);  // also gamepad B: backs out of a screen
};

}  // namespace nw
