/*
 * Plays a text script against the engine. parse turns every line into words and checks their
 * shape, then execute runs the commands in order, and the first failure ends the run with its
 * source, line and reason. Since parse has vetted word counts, keywords and number ranges, execute
 * indexes words and reads numbers without checking again, so a command added to one needs its
 * counterpart in the other. The runner steps frames only through frame(), which wait, walk-to and
 * the input commands use; goto, dump and expect act on the state as it stands.
 */
#include "engine/headless/ScenarioRunner.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Ui.hpp"
#include "engine/headless/WalkDriver.hpp"

namespace nw {

namespace {

// Splits a line into words; "quoted text" is one word with \" and \\ resolved.
bool tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A # starts a comment only where a word would begin: in `press A#1` it belongs to the
        // name, and inside quotes it is ordinary text.
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    w += line[i++];
                } else if (c == '\\' && i < line.size() && line[i] == 'n') {
                    w += '\n';  // a line break inside a label
                    ++i;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        // Quoted text is pushed even when nothing stands between the quotes, so it still counts
        // towards the arity that checkShape tests.
        words.push_back(w);
    }
    return true;
}

// The limits of a script's numbers: anything outside is a typing error, refused before the script runs.
constexpr double kMaxWaitSeconds = 24 * 3600;  // a day of game time
constexpr double kMaxPixels = 1e6;             // screen coordinates, off-screen allowed
constexpr int kMaxFingerId = 1000;

// The whole word, in the classic format, finite and within [lo, hi].
bool number(const std::string& s, double lo, double hi, double& v) {
    const char* end = s.data() + s.size();
    // from_chars also reads "inf" and "nan", which the tests below turn away, and it stops early
    // on `5s`, so `at` falls short of the end. v can be overwritten even when the result is false.
    const auto [at, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc() && at == end && std::isfinite(v) && v >= lo && v <= hi;
}

bool fingerId(const std::string& s, int& id) {
    const char* end = s.data() + s.size();
    const auto [at, ec] = std::from_chars(s.data(), end, id);
    return ec == std::errc() && at == end && id >= 0 && id <= kMaxFingerId;
}

// A file of the data folder by its name: "/NAME", a single name, never a path that leaves the folder.
bool dataFileName(const std::string& s) {
    if (s.size() < 2 || s[0] != '/') return false;
    // `/save.json` passes, `/a/b` fails on its second slash, and a lone `/` has already failed on
    // its length.
    const std::string name = s.substr(1);
    return name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Argument shapes: each command's arity, checked before the script runs.
bool checkShape(const std::vector<std::string>& w, std::string& error) {
    // Needs at least one word: parse does not call this for blank or comment-only lines.
    const std::string& c = w[0];
    // n counts the command word too, so need(2, ...) means one argument.
    auto need = [&](std::size_t n, const char* usage) {
        if (w.size() == n) return true;
        error = std::string("usage: ") + usage;
        return false;
    };
    double v = 0;
    if (c == "wait") {
        if (!need(2, "wait SECONDS")) return false;
        // The comma expression sets the message and then yields false, so reporting and failing
        // share one return. The same form is used throughout the checks and in execute.
        if (!number(w[1], 0, kMaxWaitSeconds, v))
            return (error =
                        "wait needs a number of seconds from 0 to " + std::to_string(int(kMaxWaitSeconds))),
                   false;
        return true;
    }
    if (c == "press") return need(2, "press NAME");
    if (c == "goto") return need(2, "goto NAME");
    if (c == "walk-to") return need(2, "walk-to NAME");
    if (c == "dump") return need(1, "dump");
    if (c == "touch") {
        if (!need(5, "touch down|move|up ID X Y")) return false;
        if (w[1] != "down" && w[1] != "move" && w[1] != "up")
            return (error = "touch down|move|up ID X Y"), false;
        int id = 0;
        if (!fingerId(w[2], id)) return (error = "a finger id is a whole number from 0 to 1000"), false;
        for (int i = 3; i < 5; ++i)
            if (!number(w[i], -kMaxPixels, kMaxPixels, v))
                return (error = "touch needs X Y in pixels, from -1000000 to 1000000"), false;
        return true;
    }
    if (c == "mouse") {
        if (!need(4, "mouse down|up|move X Y")) return false;
        if (w[1] != "down" && w[1] != "move" && w[1] != "up")
            return (error = "mouse down|up|move X Y"), false;
        for (int i = 2; i < 4; ++i)
            if (!number(w[i], -kMaxPixels, kMaxPixels, v))
                return (error = "mouse needs X Y in pixels, from -1000000 to 1000000"), false;
        return true;
    }
    if (c == "key") {
        // The key's own name is not checked here; execute passes it on in the event as written.
        if (!need(3, "key down|up KEY")) return false;
        if (w[1] != "down" && w[1] != "up") return (error = "key down|up KEY"), false;
        return true;
    }
    if (c == "expect") {
        if (w.size() < 2)
            return (error = "expect scene|active|inactive|gone|text|file|log|color|picture ..."), false;
        const std::string& k = w[1];
        if (k == "scene" || k == "active" || k == "inactive" || k == "gone")
            return need(3, "expect KIND NAME");
        if (k == "text") return need(4, "expect text NAME \"TEXT\"");
        if (k == "file") {
            if (!need(4, "expect file /NAME \"CONTENT\"")) return false;
            if (!dataFileName(w[2]))
                return (error = "expect file names a file of the data folder: /NAME"), false;
            return true;
        }
        if (k == "log") return need(3, "expect log \"TEXT\"");
        if (k == "picture") return need(4, "expect picture NAME PICTURE");
        if (k == "color") {
            if (!need(7, "expect color NAME R G B A")) return false;
            for (int i = 3; i < 7; ++i)
                if (!number(w[i], 0, 1, v)) return (error = "expect color needs R G B A from 0 to 1"), false;
            return true;
        }
        error = "unknown expectation '" + k + "'";
        return false;
    }
    error = "unknown command '" + c + "'";
    return false;
}

// A script or a data file: a regular file of at most 16 MB (a FIFO or a device in its place is not
// waited on or read for ever).
std::string readFile(const std::string& path, bool& ok) {
    constexpr std::uintmax_t kMaxBytes = 16u << 20;
    // Stays false until the read is done, which lets callers tell an empty file (ok, no text) from
    // an unreadable one.
    ok = false;
    std::error_code ec;
    // With ec passed, these calls report errors through it instead of throwing. A failed file_size
    // returns the largest uintmax_t, so it exceeds the limit as well.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxBytes || ec)
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    // For an empty file this sets the failbit on ss, which does not matter: str() still returns
    // the empty content.
    ss << in.rdbuf();
    ok = true;
    return ss.str();
}

// The first object whose place or turn is not a number: physics or input gone wrong.
const GameObject* firstNotFinite(const Scene& scene) {
    for (const auto& o : scene.objects()) {
        const glm::vec3 p = o->transform().position();
        const glm::quat q = o->transform().rotation();
        // An infinity fails the test just as a NaN does; scale is not looked at.
        const float all[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
        if (!std::all_of(std::begin(all), std::end(all), [](float v) { return std::isfinite(v); }))
            return o.get();
    }
    return nullptr;
}

}  // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, float dt, std::ostream& out)
    : engine_(engine), dt_(dt), out_(out) {}

bool ScenarioRunner::parse(const std::string& text, const std::string& sourceName,
                           std::vector<ScenarioCommand>& out, ScenarioResult& result) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so reported numbers match what an editor shows.
        ++n;
        ScenarioCommand c;
        c.line = n;
        c.source = line;
        std::string error;
        // tokenize must come first, as checkShape reads the words it fills in; a line left without
        // words is valid and adds no command.
        if (!tokenize(line, c.words, error) || (!c.words.empty() && !checkShape(c.words, error))) {
            // result is written only on failure, and callers rely on its default of ok = true
            // otherwise. A third line `jump A` gives "script:3: unknown command 'jump': jump A".
            // Commands from earlier lines remain in out, but the callers drop them.
            result = {false, n, sourceName + ":" + std::to_string(n) + ": " + error + ": " + line};
            return false;
        }
        if (!c.words.empty()) out.push_back(std::move(c));
    }
    return true;
}

ScenarioResult ScenarioRunner::check(const std::string& text, const std::string& sourceName) {
    std::vector<ScenarioCommand> commands;
    ScenarioResult result;
    parse(text, sourceName, commands, result);
    return result;
}

ScenarioResult ScenarioRunner::runFile(const std::string& path) {
    bool ok = false;
    const std::string text = readFile(path, ok);
    if (!ok) return {false, 0, path + ": cannot read the script"};
    return runText(text, path);
}

ScenarioResult ScenarioRunner::runText(const std::string& text, const std::string& sourceName) {
    std::vector<ScenarioCommand> commands;
    ScenarioResult result;
    if (!parse(text, sourceName, commands, result)) return result;
    for (const auto& c : commands) {
        std::string error;
        bool ok = execute(c, error);
        // Tested after each command, so the blame falls on the command whose frames spoiled the
        // state and not on a later expectation. A long wait is tested once, after its last frame.
        // The scene is asked for again because those frames may have changed it.
        if (ok && engine_.scene())
            if (const GameObject* o = firstNotFinite(*engine_.scene()))
                ok = (error = "'" + o->name() + "' is at a place that is not a number (NaN or infinite)",
                      false);
        if (!ok)
            return {false, c.line,
                    sourceName + ":" + std::to_string(c.line) + ": " + c.source + ": " + error};
    }
    return result;
}

void ScenarioRunner::frame() {
    // The driver replaces the engine's own step; calling both would advance the game twice per
    // frame.
    if (driver_)
        driver_(dt_);
    else
        engine_.frame(dt_);
}

// At 1/60 s a frame, 0.05 s runs 3 frames, 0.04 s is 2.4 frames and runs 3, and 0 s runs none,
// because the slack takes it just below zero and ceil brings it back to 0. dt_ must be above zero.
void ScenarioRunner::runFrames(double seconds) {
    // As many whole frames as cover the time; a hair of slack keeps 5.0/ (1/60) at 300 frames. The
    // parse bounds the seconds, so the count fits.
    const auto frames = static_cast<long long>(std::ceil(seconds / dt_ - 1e-4));
    for (long long i = 0; i < frames; ++i) frame();
}

bool ScenarioRunner::execute(const ScenarioCommand& c, std::string& error) {
    const auto& w = c.words;
    // Fetched anew for each command, since frames run by the one before may have loaded another
    // scene.
    Scene* scene = engine_.scene();
    if (!scene) return (error = "no scene is loaded"), false;
    // The parse checked every number; read here the same way.
    auto num = [](const std::string& s) {
        double v = 0;
        // The pixel range is the widest that parse allows, so it also admits the 86400 seconds of
        // wait and the 0 to 1 of colours, and one reader serves them all.
        number(s, -kMaxPixels, kMaxPixels, v);
        return v;
    };
    auto fnum = [&](const std::string& s) { return static_cast<float>(num(s)); };

    if (w[0] == "wait") {
        runFrames(num(w[1]));
        return true;
    }
    if (w[0] == "press") {
        // findActive decides; find is asked only so that the message can tell an inactive object
        // from a missing one.
        GameObject* o = scene->findActive(w[1]);
        if (!o)
            return (error = scene->find(w[1]) ? "'" + w[1] + "' is not active" : "no object '" + w[1] + "'"),
                   false;
        Button* b = o->getComponent<Button>();
        if (!b) return (error = "'" + w[1] + "' is not a button"), false;
        if (!b->isActiveAndEnabled() || !b->interactable)
            return (error = "'" + w[1] + "' cannot be pressed"), false;
        // onClick is not called from here. The event carries the button itself instead of a screen
        // position, and goes through the input queue to be handled in the frame that follows.
        InputEvent e;
        e.kind = InputEvent::Kind::Press;
        e.button = Ref<Button>(b);
        engine_.input().push(std::move(e));
        frame();
        return true;
    }
    if (w[0] == "goto") {
        GameObject* target = scene->find(w[1]);
        if (!target) return (error = "no object '" + w[1] + "'"), false;
        GameObject* player = scene->findWithTag("Player");
        if (!player) return (error = "the scene has no object tagged Player"), false;
        // No frame runs here, so whatever reacts frame by frame meets the new place only when a
        // later command runs one.
        player->transform().setPosition(target->transform().position());
        return true;
    }
    if (w[0] == "walk-to") return walkTo(w[1], error);
    if (w[0] == "touch" || w[0] == "mouse") {
        const bool touch = w[0] == "touch";
        InputEvent e;
        e.kind = w[1] == "down" ? InputEvent::Kind::PointerDown
                 : w[1] == "up" ? InputEvent::Kind::PointerUp
                                : InputEvent::Kind::PointerMove;
        // The mouse keeps -1, an id no finger can have as theirs start at 0. Button matches press
        // and release by this id, so the two do not end each other's presses.
        int id = -1;
        if (touch) fingerId(w[2], id);
        e.pointerId = id;
        // A mouse command has no ID word, so its X and Y sit one place earlier than those of a
        // touch.
        e.position = touch ? glm::vec2(fnum(w[3]), fnum(w[4])) : glm::vec2(fnum(w[2]), fnum(w[3]));
        engine_.input().push(std::move(e));
        frame();
        return true;
    }
    if (w[0] == "key") {
        InputEvent e;
        e.kind = w[1] == "down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = w[2];
        engine_.input().push(std::move(e));
        frame();
        return true;
    }
    if (w[0] == "dump") {
        out_ << dump() << "\n";
        return true;
    }
    // expect ...
    const std::string& k = w[1];
    if (k == "scene") {
        if (scene->name() == w[2]) return true;
        return (error = "the scene is '" + scene->name() + "'"), false;
    }
    if (k == "active" || k == "inactive" || k == "gone") {
        // A missing object satisfies only `gone`; both `active` and `inactive` need one that
        // exists. `inactive` also fails as long as findActive finds an object of that name.
        GameObject* any = scene->find(w[2]);
        GameObject* active = scene->findActive(w[2]);
        if (k == "gone") return any ? (error = "'" + w[2] + "' still exists", false) : true;
        if (!any) return (error = "no object '" + w[2] + "'"), false;
        if (k == "active") return active ? true : (error = "'" + w[2] + "' is inactive", false);
        return active ? (error = "'" + w[2] + "' is active", false) : true;
    }
    if (k == "text") {
        // An active object is preferred where several share the name, but the label of an inactive
        // one can still be read.
        GameObject* o = scene->findActive(w[2]);
        if (!o) o = scene->find(w[2]);
        if (!o) return (error = "no object '" + w[2] + "'"), false;
        Text* t = o->getComponent<Text>();
        if (!t) return (error = "'" + w[2] + "' has no text label"), false;
        if (t->text == w[3]) return true;
        return (error = "the label shows \"" + t->text + "\""), false;
    }
    if (k == "file") {
        bool ok = false;
        // The content is compared byte for byte, so a final line break in the file has to appear
        // as \n in the script's quoted text.
        const std::string got = readFile(engine_.paths().persistent(w[2]), ok);
        if (!ok) return (error = "the file does not exist"), false;
        if (got == w[3]) return true;
        return (error = "the file holds " + quotedForLog(got, 200)), false;
    }
    if (k == "log") {
        if (engine_.log().contains(w[2])) return true;
        return (error = "no log line contains it"), false;
    }
    if (k == "picture") {
        // The picture an image shows, by its name (the language's pictures differ only in it).
        GameObject* o = scene->find(w[2]);
        if (!o) return (error = "no object '" + w[2] + "'"), false;
        const Image* image = o->getComponent<Image>();
        if (!image) return (error = "'" + w[2] + "' has no image"), false;
        // An image without a sprite is treated as showing a picture with an empty name, not as an
        // error of its own.
        const std::string got = image->sprite ? image->sprite->name : std::string();
        if (got == w[3]) return true;
        return (error = "the image shows '" + got + "'"), false;
    }
    if (k == "color") {
        // A button's normal colour (the colour its selection mark paints), else a label's colour.
        GameObject* o = scene->find(w[2]);
        if (!o) return (error = "no object '" + w[2] + "'"), false;
        glm::vec4 got;
        // The button comes first, so an object with both components is judged by the button. It is
        // normalColor that counts, not tint(), so being pressed or disabled makes no difference.
        if (const Button* b = o->getComponent<Button>())
            got = b->colors.normalColor;
        else if (const Text* t = o->getComponent<Text>())
            got = t->color;
        else
            return (error = "'" + w[2] + "' has no button or label"), false;
        const glm::vec4 want(fnum(w[3]), fnum(w[4]), fnum(w[5]), fnum(w[6]));
        // Every channel must be within 0.001, which absorbs rounding: 0.7805 matches an expected
        // 0.78, while 0.782 does not.
        if (glm::all(glm::lessThan(glm::abs(got - want), glm::vec4(1e-3f)))) return true;
        return (error = "the colour is " + std::to_string(got.r) + " " + std::to_string(got.g) + " " +
                        std::to_string(got.b) + " " + std::to_string(got.a)),
               false;
    }
    // No command that checkShape accepts gets this far; it catches one added there without a
    // branch here.
    return (error = "unknown command"), false;
}

bool ScenarioRunner::walkTo(const std::string& name, std::string& error) {
    WalkDriver* driver = engine_.services().find<WalkDriver>();
    if (!driver) return (error = "this build has no walkways to walk"), false;
    GameObject* target = engine_.scene()->find(name);
    if (!target) return (error = "no object '" + name + "'"), false;
    // If begin refuses, end is not called. After it succeeds, each way out below calls end, so
    // that the walk's controls are released; a new return in the loop must do the same.
    if (!driver->begin(engine_, *target, error)) return false;
    // A limit in frames, not real time: at 1/60 s a frame it comes to about 10800.
    const long limit = static_cast<long>(kWalkLimitSeconds / dt_);
    for (long i = 0; i < limit; ++i) {
        // A copy, because the coming frame may replace the scene that holds the name.
        const std::string sceneName = engine_.scene()->name();
        // step runs before frame() so that the input it feeds is there for that frame. Arrival is
        // therefore judged on the state the previous frame left, and a walk that has already
        // arrived runs no frame.
        const WalkDriver::Status s = driver->step(engine_, error);
        if (s == WalkDriver::Status::Arrived) {
            driver->end(engine_);
            return true;
        }
        if (s == WalkDriver::Status::Failed) {
            driver->end(engine_);
            return false;
        }
        frame();
        if (engine_.scene()->name() != sceneName) {
            driver->end(engine_);
            return (error = "the scene changed to '" + engine_.scene()->name() + "' during the walk"), false;
        }
    }
    driver->end(engine_);
    error =
        "the walk to '" + name + "' did not arrive within " + std::to_string(int(kWalkLimitSeconds)) + " s";
    return false;
}

std::string ScenarioRunner::dump() const {
    using nlohmann::json;
    // Needs a loaded scene, which execute has made sure of before it calls this.
    const Scene& s = *engine_.scene();
    json j;
    j["scene"] = s.name();
    j["time"] = engine_.time().time();
    json objs = json::array();
    for (const auto& o : s.objects()) {
        json e;
        e["name"] = o->name();
        e["active"] = o->activeInHierarchy();
        e["activeSelf"] = o->activeSelf();
        // Keys that do not apply are left out, not written as null: a root has no parent key, and
        // an object without a label has no text key.
        if (o->parent()) e["parent"] = o->parent()->name();
        if (o->tag() != "Untagged") e["tag"] = o->tag();
        json comps = json::array();
        for (const auto& c : o->components()) comps.push_back(c->typeName());
        e["components"] = comps;
        if (const Text* t = o->getComponent<Text>()) {
            e["text"] = t->text;
            e["color"] = {t->color.r, t->color.g, t->color.b, t->color.a};
        }
        if (const Image* img = o->getComponent<Image>()) {
            if (img->sprite) e["sprite"] = img->sprite->name;
            // Label, image and button colours have separate keys because one object may carry all
            // three components.
            e["imageColor"] = {img->color.r, img->color.g, img->color.b, img->color.a};
        }
        if (const Button* b = o->getComponent<Button>()) {
            // This is the value that `expect color` compares for a button, so it can be copied
            // from a dump into a script.
            const auto& n = b->colors.normalColor;
            e["buttonColor"] = {n.r, n.g, n.b, n.a};
        }
        const glm::vec3 p = o->transform().position();
        e["position"] = {p.x, p.y, p.z};
        objs.push_back(e);
    }
    j["objects"] = objs;
    // Indented by one space. nlohmann::json keeps object keys sorted, so their order does not
    // depend on the assignments above, and two dumps can be compared line by line.
    return j.dump(1);
}

}  // namespace nw
