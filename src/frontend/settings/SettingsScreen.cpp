/*
 * Each press edits the PlayerSettings held by the store, then changed() clamps, applies and saves
 * them, and refresh() rewrites the labels from the result. Rebinding is a separate mode:
 * RebindKey() sets waitingForKey_, and update() then takes the next key as the new binding instead
 * of as navigation. Without a store the fixed labels are still written, but values are not shown
 * and edits are dropped.
 */
#include "frontend/settings/SettingsScreen.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/Engine.hpp"
#include "text/Texts.hpp"

namespace nw {
namespace {

// Changes ASCII letters only; the bytes of multi-byte characters pass through untouched.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Falls back to English when localized() has nothing for the code, so callers always get a string.
std::string word(std::int32_t code, TextId id) {
    return std::string(localized(code, id).value_or(textIn(Language::English, id)));
}

// Rounding also pulls a value that is off the grid onto it: 0.87 plus a step of 0.05 is 0.92, or
// 18.4 steps, which rounds to 18 and gives 0.90. The clamp comes last, so a limit that is not a
// multiple of the step still holds.
float stepped(float v, float step, int direction, float lo, float hi) {
    // Whole steps, so repeated presses land on round values and back again.
    return std::clamp(std::round((v + step * static_cast<float>(direction)) / step) * step, lo, hi);
}

// Rounds instead of truncating, so a float just below a whole percent, such as 0.7999, shows as
// 80% and not 79%.
std::string percent(float share) {
    return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
}

// Past the top the row goes back to the screen's own choice, and from there it steps on from the
// share that choice gave.
std::optional<float> steppedRenderScale(std::optional<float> chosen, float automatic, int direction) {
    if (chosen && direction > 0 && *chosen >= PlayerSettings::kMaxRenderScale) return std::nullopt;
    // With no choice made and an automatic share of 0.72, a step up gives 0.77, or 15.4 steps, so
    // the new choice is 0.75 before the clamp.
    return stepped(chosen.value_or(automatic), SettingsScreen::kRenderScaleStep, direction,
                   PlayerSettings::kMinRenderScale, PlayerSettings::kMaxRenderScale);
}

}  // namespace

std::string SettingsScreen::shown(const PlayerSettings& s, Row row, std::int32_t code, float automaticScale) {
    char buf[32];
    const auto onOff = [&](bool on) { return word(code, on ? TextId::SettingsOn : TextId::SettingsOff); };
    switch (row) {
        case Row::MasterVolume:
            return percent(s.masterVolume);
        case Row::EffectsVolume:
            return percent(s.effectsVolume);
        case Row::LookSensitivity:
            std::snprintf(buf, sizeof buf, "%.2fx", static_cast<double>(s.lookSensitivity));
            return buf;
        case Row::Brightness:
            std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(s.brightness));
            return buf;
        case Row::InvertLook:
            return onOff(s.invertLook);
        case Row::Captions:
            return onOff(s.captions);
        case Row::Fullscreen:
            return onOff(s.fullscreen);
        case Row::MouseLook:
            return onOff(s.mouseLook);
        case Row::RenderScale:
            if (s.renderScale) return percent(*s.renderScale);
            return word(code, TextId::SettingsAuto) + " " + percent(automaticScale);
    }
    // Reached only by a Row value outside the enumerators, such as a cast from a bad index.
    return "";
}

void SettingsScreen::onEnable() {
    // Drops a rebind that was still waiting if the screen was hidden without Back().
    waitingForKey_ = -1;
    // F11 switches the window without this screen: show (and keep) the mode the window is in.
    if (store) store->values().fullscreen = engine().deviceSettings().fullscreen;
    refresh();
}

void SettingsScreen::refresh() {
    const std::int32_t code = language ? language->languageCode() : 0;
    for (auto& [label, id] : captions)
        if (label) label->text = word(code, static_cast<TextId>(id));
    if (!store) return;
    const PlayerSettings& s = store->values();
    // The index is cast straight to Row, so kRows must equal the number of enumerators and values
    // must be wired in their order.
    for (int i = 0; i < kRows; ++i)
        if (values[static_cast<std::size_t>(i)])
            values[static_cast<std::size_t>(i)]->text = shown(s, static_cast<Row>(i), code, automaticScale());
    // The key being rebound shows the prompt. No index equals -1, so outside a rebind each label
    // shows its key.
    for (std::size_t i = 0; i < keyLabels.size(); ++i)
        if (keyLabels[i])
            keyLabels[i]->text = static_cast<int>(i) == waitingForKey_ ? word(code, TextId::SettingsPressAKey)
                                                                       : upper(s.moveKeys[i]);
}

// Computed from the current screen size on each call, so a resized window shows its new share at
// the next refresh.
float SettingsScreen::automaticScale() const {
    return DeviceSettings::automaticRenderScale(engine().screen().width, engine().screen().height);
}

// The order matters: clamping first keeps out-of-range values from both the engine and the file,
// and refreshing last shows the values as clamped.
void SettingsScreen::changed() {
    if (!store) return;
    store->values().clampToRange();
    store->applyTo(engine());
    store->save(engine().log());
    refresh();
}

void SettingsScreen::Change(Row row, int direction) {
    if (!store) return;
    PlayerSettings& s = store->values();
    switch (row) {
        case Row::MasterVolume:
            s.masterVolume = stepped(s.masterVolume, kVolumeStep, direction, 0.0f, 1.0f);
            break;
        case Row::EffectsVolume:
            s.effectsVolume = stepped(s.effectsVolume, kVolumeStep, direction, 0.0f, 1.0f);
            break;
        case Row::LookSensitivity:
            s.lookSensitivity = stepped(s.lookSensitivity, kSensitivityStep, direction,
                                        PlayerSettings::kMinSensitivity, PlayerSettings::kMaxSensitivity);
            break;
        case Row::Brightness:
            s.brightness = stepped(s.brightness, kBrightnessStep, direction, PlayerSettings::kMinBrightness,
                                   PlayerSettings::kMaxBrightness);
            break;
        case Row::InvertLook:
            s.invertLook = !s.invertLook;
            break;
        case Row::Captions:
            s.captions = !s.captions;
            break;
        case Row::Fullscreen:
            s.fullscreen = !s.fullscreen;
            break;
        case Row::MouseLook:
            s.mouseLook = !s.mouseLook;
            break;
        case Row::RenderScale:
            s.renderScale = steppedRenderScale(s.renderScale, automaticScale(), direction);
            break;
    }
    changed();
}

// Other indexes are ignored because the number later indexes moveKeys. A second call while waiting
// moves the prompt to the new key.
void SettingsScreen::RebindKey(int which) {
    if (which < 0 || which >= 4) return;
    waitingForKey_ = which;
    refresh();
}

void SettingsScreen::Back() {
    waitingForKey_ = -1;
    gameObject().setActive(false);
}

void SettingsScreen::update() {
    const Input& in = engine().input();
    // Each path in this block returns, so a key pressed during a rebind cannot also close the
    // screen below.
    if (waitingForKey_ >= 0) {
        // Tested before the key list, so these two cancel and leave the old binding in place.
        if (in.keyDown("escape") || in.keyDown("pad_b")) {
            waitingForKey_ = -1;
            refresh();
            return;
        }
        for (const std::string& key : in.keysDownThisFrame()) {
            if (key.rfind("pad_", 0) == 0) continue;  // a gamepad walks with its stick
            if (store)
                store->values().moveKeys[static_cast<std::size_t>(waitingForKey_)] = in.placeOfKey(key);
            // Reset before changed(), whose refresh would otherwise still draw the prompt over the
            // new key.
            waitingForKey_ = -1;
            changed();
            return;
        }
        return;
    }
    if (in.keyDown("escape") || in.keyDown("pad_b") || in.keyDown("ac back")) Back();
}

}  // namespace nw
