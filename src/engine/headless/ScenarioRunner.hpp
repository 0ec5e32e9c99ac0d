#pragma once
// The scenario runner: plays a script of commands against the engine on the headless device.
//
//   wait S | press NAME | goto NAME | walk-to NAME
//   touch down|move|up ID X Y | key down|up KEY | mouse down|up|move X Y
//   expect scene NAME | expect active NAME | expect inactive NAME | expect gone NAME
//   expect text NAME "TEXT" | expect file /NAME "CONTENT" | expect log "TEXT" | dump
//
// Input commands (press, touch, key, mouse) take effect in one frame, which they run.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace nw {

class Engine;

struct ScenarioCommand {
    int line = 0;
    std::string source;
    std::vector<std::string> words;  // quoted arguments arrive unquoted, escapes resolved
};

struct ScenarioResult {
    bool ok = true;
    int line = 0;
    std::string message;  // "FILE:LINE: what failed"
};

class ScenarioRunner final {
public:
    ScenarioRunner(Engine& engine, float dt, std::ostream& out);

    // Parses the whole script first: a malformed line fails before anything runs.
    ScenarioResult runFile(const std::string& path);
    ScenarioResult runText(const std::string& text, const std::string& sourceName = "script");

    // Parses without running: the verdict a malformed script gets before anything runs.
    static ScenarioResult check(const std::string& text, const std::string& sourceName = "script");

    static constexpr float kWalkLimitSeconds = 180.0f;

    // A device that shows its frames (the window) steps the engine itself; by default engine.frame(dt).
    using FrameDriver = std::function<void(float dt)>;
    void setFrameDriver(FrameDriver driver) { driver_ = std::move(driver); }

private:
    static bool parse(const std::string& text, const std::string& sourceName,
                      std::vector<ScenarioCommand>& out, ScenarioResult& error);
    bool execute(const ScenarioCommand& c, std::string& error);
    void runFrames(double seconds);
    void frame();
    bool walkTo(const std::string& name, std::string& error);
    std::string dump() const;

    Engine& engine_;
    float dt_;
    std::ostream& out_;
    FrameDriver driver_;
};

}  // namespace nw
