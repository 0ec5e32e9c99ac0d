#pragma once
// The player's settings and their file, $XDG_CONFIG_HOME/nightwake/settings.json: loudness, the look,
// brightness, captions, the window, the walking keys and the 3D view's resolution. A missing or unreadable
// file gives the defaults and one log line; an unreadable one is kept aside as settings.json.corrupt, so
// nothing the player wrote is lost. Every write replaces the file in one step.
#include <array>
#include <optional>
#include <string>

namespace nw {

class Engine;
class Log;

struct PlayerSettings {
    static constexpr float kMinSensitivity = 0.25f, kMaxSensitivity = 4.0f;
    static constexpr float kMinBrightness = 0.5f, kMaxBrightness = 2.5f;
    static constexpr float kMinRenderScale = 0.5f, kMaxRenderScale = 1.0f;

    float masterVolume = 1.0f;     // 0..1
    float effectsVolume = 1.0f;    // 0..1
    float lookSensitivity = 1.0f;  // times the game's own turning speed
    bool invertLook = false;       // a drag up looks down
    float brightness = 1.0f;       // the display's gamma
    bool captions = true;          // bracketed lines for the sounds that matter
    bool fullscreen = false;       // desktop window
    bool mouseLook = false;        // desktop: the captured mouse turns the view
    // 0.5..1: the 3D view's share of the screen's resolution. Unset until the player picks one: the
    // screen's size chooses (DeviceSettings::automaticRenderScale), and the file has no such key.
    std::optional<float> renderScale;
    std::array<std::string, 4> moveKeys{"w", "a", "s", "d"};  // forward, left, back, right, by place

    bool operator==(const PlayerSettings&) const = default;
    // Values out of range are brought back into it; unknown keys are left at their defaults.
    void clampToRange();
};

std::string toJson(const PlayerSettings& s);
// false (with a reason) when `text` is not a settings object; a field of the wrong type is an error too.
bool fromJson(const std::string& text, PlayerSettings& out, std::string& error);

class SettingsStore final {
public:
    explicit SettingsStore(std::string path) : path_(std::move(path)) {}

    // $XDG_CONFIG_HOME/nightwake/settings.json, or ~/.config/nightwake/settings.json.
    static std::string defaultPath();

    const std::string& path() const { return path_; }
    PlayerSettings& values() { return values_; }
    const PlayerSettings& values() const { return values_; }

    void load(Log& log);  // never fails: the defaults stand in for a missing or broken file
    bool save(Log& log);  // false (and a log line) when the file cannot be written
    // What the devices and the input take from the settings, applied at once.
    void applyTo(Engine& engine) const;

private:
    std::string path_;
    PlayerSettings values_;
};

}  // namespace nw
