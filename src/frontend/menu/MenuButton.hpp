#pragma once
// The menu buttons that leave the menu's screen: each plays the click and hides the banner.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "frontend/menu/MenuCaption.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

class MenuButton : public MenuCaption {
public:
    Ref<AudioSource> sound_button;
    AdMediation* ads = nullptr;

    void references(References& r) const override {
        MenuCaption::references(r);
        r.need("sound_button", sound_button);
    }

protected:
    // Loads `scene` once the click has been heard; the banner goes at once.
    void leaveFor(const char* scene);
};

// The buttons that start a chapter: they end on the loading screen, its caption on top.
class MenuLoadingButton : public MenuButton {
public:
    Ref<GameObject> loadingscreen, loading;

    void references(References& r) const override {
        MenuButton::references(r);
        r.need("loadingscreen", loadingscreen).need("loading", loading);
    }

protected:
    void showLoadingScreen();
};

}  // namespace nw
