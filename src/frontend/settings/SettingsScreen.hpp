#pragma once
// The settings screen, from the menu and from the pause screen: each row shows a setting and changes
// it with its buttons; every change is applied at once and written to the settings file. Escape,
// gamepad B or the back button return to the screen it was opened from.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "persistence/PlayerSettings.hpp"
#include "text/Language.hpp"

namespace nw {

class SettingsScreen final : public Component {
public:
    enum class Row {
        MasterVolume,
        EffectsVolume,
        LookSensitivity,
        InvertLook,
        Brightness,
        Captions,
        Fullscreen,
        MouseLook,
        RenderScale
    };
    static constexpr int kRows = 9;
    static constexpr float kVolumeStep = 0.1f, kSensitivityStep = 0.25f, kBrightnessStep = 0.1f;
    static constexpr float kRenderScaleStep = 0.05f;

    SettingsStore* store = nullptr;  // the game's settings (a service); without it nothing is kept
    Ref<LanguageSource> language;
    std::array<Ref<Text>, kRows> values;              // each row's value
    std::array<Ref<Text>, 4> keyLabels;               // the walking keys: forward, left, back, right
    std::vector<std::pair<Ref<Text>, int>> captions;  // fixed labels and their TextId, in the language

    void references(References& r) const override { r.need("language", language); }
    bool runsWhilePaused() const override { return true; }

    void onEnable() override;
    void update() override;

    // +1 or -1 for the numbers; either flips a switch.
    void Change(Row row, int direction);
    void RebindKey(int which);  // the next key pressed walks that way (Escape cancels)
    void Back();

    // "80%", "1.25x", "ON" ... as the row shows it; an unchosen 3D resolution shows as "AUTO" and the
    // share the screen's size gave it (`automaticScale`).
    static std::string shown(const PlayerSettings& s, Row row, std::int32_t languageCode,
                             float automaticScale);

private:
    void refresh();
    float automaticScale() const;
    void changed();
    int waitingForKey_ = -1;
};

}  // namespace nw
