#include "engine/headless/ScenarioRunner.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/Engine.hpp"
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
        words.push_back(w);
    }
    return true;
}

bool isNumber(const std::string& s, double& v) {
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    in >> v;
    return !in.fail() && in.eof() && std::isfinite(v);
}

// Argument shapes: each command's arity, checked before the script runs.
bool checkShape(const std::vector<std::string>& w, std::string& error) {
    const std::string& c = w[0];
    auto need = [&](std::size_t n, const char* usage) {
        if (w.size() == n) return true;
        error = std::string("usage: ") + usage;
        return false;
    };
    double v = 0;
    if (c == "wait") {
        if (!need(2, "wait SECONDS")) return false;
        if (!isNumber(w[1], v) || v < 0) return (error = "wait needs a non-negative number of seconds"), false;
        return true;
    }
    if (c == "press") return need(2, "press NAME");
    if (c == "goto") return need(2, "goto NAME");
    if (c == "walk-to") return need(2, "walk-to NAME");
    if (c == "dump") return need(1, "dump");
    if (c == "touch") {
        if (!need(5, "touch down|move|up ID X Y")) return false;
        if (w[1] != "down" && w[1] != "move" && w[1] != "up") return (error = "touch down|move|up ID X Y"), false;
        for (int i = 2; i < 5; ++i)
            if (!isNumber(w[i], v)) return (error = "touch needs numbers for ID X Y"), false;
        if (std::stod(w[2]) < 0) return (error = "a finger id is 0 or more"), false;
        return true;
    }
    if (c == "mouse") {
        if (!need(4, "mouse down|up|move X Y")) return false;
        if (w[1] != "down" && w[1] != "move" && w[1] != "up") return (error = "mouse down|up|move X Y"), false;
        for (int i = 2; i < 4; ++i)
            if (!isNumber(w[i], v)) return (error = "mouse needs numbers for X Y"), false;
        return true;
    }
    if (c == "key") {
        if (!need(3, "key down|up KEY")) return false;
        if (w[1] != "down" && w[1] != "up") return (error = "key down|up KEY"), false;
        return true;
    }
    if (c == "expect") {
        if (w.size() < 2) return (error = "expect scene|active|inactive|gone|text|file|log|color|picture ..."), false;
        const std::string& k = w[1];
        if (k == "scene" || k == "active" || k == "inactive" || k == "gone") return need(3, "expect KIND NAME");
        if (k == "text") return need(4, "expect text NAME \"TEXT\"");
        if (k == "file") return need(4, "expect file /NAME \"CONTENT\"");
        if (k == "log") return need(3, "expect log \"TEXT\"");
        if (k == "picture") return need(4, "expect picture NAME PICTURE");
        if (k == "color") {
            if (!need(7, "expect color NAME R G B A")) return false;
            for (int i = 3; i < 7; ++i)
                if (!isNumber(w[i], v)) return (error = "expect color needs numbers for R G B A"), false;
            return true;
        }
        error = "unknown expectation '" + k + "'";
        return false;
    }
    error = "unknown command '" + c + "'";
    return false;
}

std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream ss;
    if (ok) ss << in.rdbuf();
    return ss.str();
}

}  // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, float dt, std::ostream& out) : engine_(engine), dt_(dt), out_(out) {}

bool ScenarioRunner::parse(const std::string& text, const std::string& sourceName, std::vector<ScenarioCommand>& out,
                           ScenarioResult& result) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        ScenarioCommand c;
        c.line = n;
        c.source = line;
        std::string error;
        if (!tokenize(line, c.words, error) || (!c.words.empty() && !checkShape(c.words, error))) {
            result = {false, n, sourceName + ":" + std::to_string(n) + ": " + error + ": " + line};
            return false;
        }
        if (!c.words.empty()) out.push_back(std::move(c));
    }
    return true;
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
        if (!execute(c, error))
            return {false, c.line, sourceName + ":" + std::to_string(c.line) + ": " + c.source + ": " + error};
    }
    return result;
}

void ScenarioRunner::frame() {
    if (driver_)
        driver_(dt_);
    else
        engine_.frame(dt_);
}

void ScenarioRunner::runFrames(double seconds) {
    // As many whole frames as cover the time; a hair of slack keeps 5.0/ (1/60) at 300 frames.
    const long frames = static_cast<long>(std::ceil(seconds / dt_ - 1e-4));
    for (long i = 0; i < frames; ++i) frame();
}

bool ScenarioRunner::execute(const ScenarioCommand& c, std::string& error) {
    const auto& w = c.words;
    Scene* scene = engine_.scene();
    if (!scene) return (error = "no scene is loaded"), false;
    auto num = [](const std::string& s) { return static_cast<float>(std::stod(s)); };

    if (w[0] == "wait") {
        runFrames(std::stod(w[1]));
        return true;
    }
    if (w[0] == "press") {
        GameObject* o = scene->findActive(w[1]);
        if (!o) return (error = scene->find(w[1]) ? "'" + w[1] + "' is not active" : "no object '" + w[1] + "'"), false;
        Button* b = o->getComponent<Button>();
        if (!b) return (error = "'" + w[1] + "' is not a button"), false;
        if (!b->isActiveAndEnabled() || !b->interactable) return (error = "'" + w[1] + "' cannot be pressed"), false;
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
        e.pointerId = touch ? static_cast<int>(std::stod(w[2])) : -1;
        e.position = touch ? glm::vec2(num(w[3]), num(w[4])) : glm::vec2(num(w[2]), num(w[3]));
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
        GameObject* any = scene->find(w[2]);
        GameObject* active = scene->findActive(w[2]);
        if (k == "gone") return any ? (error = "'" + w[2] + "' still exists", false) : true;
        if (!any) return (error = "no object '" + w[2] + "'"), false;
        if (k == "active") return active ? true : (error = "'" + w[2] + "' is inactive", false);
        return active ? (error = "'" + w[2] + "' is active", false) : true;
    }
    if (k == "text") {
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
        const std::string got = readFile(engine_.paths().persistent(w[2]), ok);
        if (!ok) return (error = "the file does not exist"), false;
        if (got == w[3]) return true;
        return (error = "the file holds \"" + got + "\""), false;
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
        const std::string got = image->sprite ? image->sprite->name : std::string();
        if (got == w[3]) return true;
        return (error = "the image shows '" + got + "'"), false;
    }
    if (k == "color") {
        // A button's normal colour (the colour its selection mark paints), else a label's colour.
        GameObject* o = scene->find(w[2]);
        if (!o) return (error = "no object '" + w[2] + "'"), false;
        glm::vec4 got;
        if (const Button* b = o->getComponent<Button>())
            got = b->colors.normalColor;
        else if (const Text* t = o->getComponent<Text>())
            got = t->color;
        else
            return (error = "'" + w[2] + "' has no button or label"), false;
        const glm::vec4 want(num(w[3]), num(w[4]), num(w[5]), num(w[6]));
        if (glm::all(glm::lessThan(glm::abs(got - want), glm::vec4(1e-3f)))) return true;
        return (error = "the colour is " + std::to_string(got.r) + " " + std::to_string(got.g) + " " +
                        std::to_string(got.b) + " " + std::to_string(got.a)),
               false;
    }
    return (error = "unknown command"), false;
}

bool ScenarioRunner::walkTo(const std::string& name, std::string& error) {
    WalkDriver* driver = engine_.services().find<WalkDriver>();
    if (!driver) return (error = "this build has no walkways to walk"), false;
    GameObject* target = engine_.scene()->find(name);
    if (!target) return (error = "no object '" + name + "'"), false;
    if (!driver->begin(engine_, *target, error)) return false;
    const long limit = static_cast<long>(kWalkLimitSeconds / dt_);
    for (long i = 0; i < limit; ++i) {
        const std::string sceneName = engine_.scene()->name();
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
    error = "the walk to '" + name + "' did not arrive within " + std::to_string(int(kWalkLimitSeconds)) + " s";
    return false;
}

std::string ScenarioRunner::dump() const {
    using nlohmann::json;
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
            e["imageColor"] = {img->color.r, img->color.g, img->color.b, img->color.a};
        }
        if (const Button* b = o->getComponent<Button>()) {
            const auto& n = b->colors.normalColor;
            e["buttonColor"] = {n.r, n.g, n.b, n.a};
        }
        const glm::vec3 p = o->transform().position();
        e["position"] = {p.x, p.y, p.z};
        objs.push_back(e);
    }
    j["objects"] = objs;
    return j.dump(1);
}

}  // namespace nw
