/*
 * Keeps the player's settings as a JSON file and hands them to the engine. SettingsStore::load
 * reads the text that fromJson parses and clamps, save writes what toJson prints through
 * writeFileAtomically, and applyTo copies from values_ into the device settings and the input. A
 * missing or unreadable file leaves the defaults in values_, and a failed save is logged and
 * returns false.
 */
#include "persistence/PlayerSettings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "persistence/AtomicFile.hpp"

namespace nw {

void PlayerSettings::clampToRange() {
    masterVolume = std::clamp(masterVolume, 0.0f, 1.0f);
    effectsVolume = std::clamp(effectsVolume, 0.0f, 1.0f);
    lookSensitivity = std::clamp(lookSensitivity, kMinSensitivity, kMaxSensitivity);
    brightness = std::clamp(brightness, kMinBrightness, kMaxBrightness);
    // NaN compares false with both limits and would pass through clamp, so a non-finite scale is
    // caught first. An unset scale stays unset.
    if (renderScale)
        renderScale = std::isfinite(*renderScale) ? std::clamp(*renderScale, kMinRenderScale, kMaxRenderScale)
                                                  : kMaxRenderScale;
    for (std::string& k : moveKeys)
        if (k.empty() || k.size() > 32) k = "?";
}

namespace {
// 0.8 rather than 0.800000011920929: the file is for people too.
double hundredths(float v) {
    // Widened to double first: 0.8f times 100 rounds to 80, and 80 / 100.0 prints as 0.8.
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}
}  // namespace

std::string toJson(const PlayerSettings& s) {
    nlohmann::json j = {{"masterVolume", hundredths(s.masterVolume)},
                        {"effectsVolume", hundredths(s.effectsVolume)},
                        {"lookSensitivity", hundredths(s.lookSensitivity)},
                        {"invertLook", s.invertLook},
                        {"brightness", hundredths(s.brightness)},
                        {"captions", s.captions},
                        {"fullscreen", s.fullscreen},
                        {"mouseLook", s.mouseLook},
                        {"moveKeys", s.moveKeys}};
    // Left out when unset, so reading the file back leaves the scale unset too.
    if (s.renderScale) j["renderScale"] = hundredths(*s.renderScale);
    return j.dump(2) + "\n";
}

bool fromJson(const std::string& text, PlayerSettings& out, std::string& error) {
    // With exceptions off, a syntax error gives a discarded value instead of a throw.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return (error = "not a JSON object"), false;
    // Filled separately and copied to out only at the end, so a wrong type halfway through leaves
    // out untouched.
    PlayerSettings s;
    try {
        // An absent key keeps its default, so a file with fewer keys still loads, and unknown keys
        // are ignored.
        const auto take = [&](const char* key, auto& field) {
            if (j.contains(key)) j.at(key).get_to(field);
        };
        take("masterVolume", s.masterVolume);
        take("effectsVolume", s.effectsVolume);
        take("lookSensitivity", s.lookSensitivity);
        take("invertLook", s.invertLook);
        take("brightness", s.brightness);
        take("captions", s.captions);
        take("fullscreen", s.fullscreen);
        take("mouseLook", s.mouseLook);
        take("moveKeys", s.moveKeys);
        if (j.contains("renderScale")) s.renderScale = j.at("renderScale").get<float>();
    } catch (const nlohmann::json::exception& e) {
        return (error = e.what()), false;
    }
    s.clampToRange();
    out = s;
    return true;
}

std::string SettingsStore::defaultPath() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::string(xdg) + "/nightwake/settings.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/nightwake/settings.json";
    return "./nightwake-settings.json";
}

void SettingsStore::load(Log& log) {
    values_ = PlayerSettings{};
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        log.write("settings: no " + path_ + ", using the defaults");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string error;
    if (fromJson(text.str(), values_, error)) return;
    values_ = PlayerSettings{};
    std::error_code ec;
    // Moved aside so that the next save does not overwrite the player's file; an earlier .corrupt
    // file is replaced.
    std::filesystem::rename(path_, path_ + ".corrupt", ec);
    log.write("settings: " + path_ + " is unreadable (" + error + "), using the defaults; kept as " + path_ +
              ".corrupt");
}

bool SettingsStore::save(Log& log) {
    try {
        std::error_code ec;
        // The error code is not checked: if the folder is still missing, the write below throws
        // and that is logged.
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        writeFileAtomically(path_, toJson(values_));
        log.write("settings: saved to " + path_);
        return true;
    } catch (const std::exception& e) {
        log.write("settings: cannot write " + path_ + ": " + e.what());
        return false;
    }
}

void SettingsStore::applyTo(Engine& engine) const {
    // lookSensitivity, invertLook and captions are not copied here; SoundCaptions, for one, reads
    // captions from the settings itself.
    DeviceSettings& d = engine.deviceSettings();
    d.masterVolume = values_.masterVolume;
    d.effectsVolume = values_.effectsVolume;
    d.gamma = values_.brightness;
    d.fullscreen = values_.fullscreen;
    d.mouseLook = values_.mouseLook;
    d.renderScale = values_.renderScale;
    engine.input().setMoveKeys(values_.moveKeys);
}

}  // namespace nw
