// Wiring checked at load: a component lists the references it needs, and loading a scene logs each
// required one the builder left unset, before anything wakes, without stopping the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class Switch : public Component {
public:
    Ref<GameObject> bulb;
    Ref<GameObject> cord;
    Ref<GameObject> sound;  // checked before use
    int updates = 0;

    void references(References& r) const override {
        r.need("bulb", bulb).need("cord", cord).may("sound", sound);
    }
    void awake() override { engine().log().write("awake " + gameObject().name()); }
    void update() override { ++updates; }
};

// A member that adds its own reference to the family's list.
class DimmerSwitch final : public Switch {
public:
    Ref<GameObject> knob;
    void references(References& r) const override {
        Switch::references(r);
        r.need("knob", knob);
    }
};

std::vector<std::string> wiringLines(const Log& log) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines())
        if (line.rfind("wiring: ", 0) == 0) out.push_back(line);
    return out;
}

using WiringTest = test::EngineFixture;

TEST_F(WiringTest, AnUnsetRequiredReferenceIsOneLineNamingSceneObjectComponentAndFieldBeforeAnyAwake) {
    Ref<Switch> lit;
    load(
        [&](Scene& s) {
            GameObject& bulb = s.createObject("bulb");
            // The faulty one is inactive: it is checked all the same.
            GameObject& lamp = s.createObject("lamp");
            lamp.addComponent<Switch>().cord = bulb;  // bulb and sound left unset
            lamp.setActive(false);
            GameObject& hall = s.createObject("hall");
            Switch& ok = hall.addComponent<Switch>();
            ok.bulb = bulb;
            ok.cord = bulb;
            lit = ok;
        },
        "Hall");
    const std::string expected =
        R"(wiring: scene Hall, object lamp, component Switch: required reference "bulb" is not set)";
    ASSERT_EQ(wiringLines(engine.log()), std::vector<std::string>{expected});
    EXPECT_EQ(engine.log().lines().front(), expected);  // before the first awake
    // A builder fault, not a crash: the scene runs on.
    frames(3);
    EXPECT_EQ(lit->updates, 3);
}

TEST_F(WiringTest, AFullyWiredSceneLogsNothing) {
    load([&](Scene& s) {
        GameObject& bulb = s.createObject("bulb");
        Switch& sw = s.createObject("hall").addComponent<Switch>();
        sw.bulb = bulb;
        sw.cord = bulb;
    });
    frames(1);
    EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"awake hall"});
}

TEST_F(WiringTest, AMemberIsCheckedAgainstItsFamilysListAndItsOwn) {
    load(
        [&](Scene& s) {
            GameObject& bulb = s.createObject("bulb");
            DimmerSwitch& d = s.createObject("dimmer").addComponent<DimmerSwitch>();
            d.bulb = bulb;
        },
        "Hall");
    EXPECT_EQ(
        wiringLines(engine.log()),
        (std::vector<std::string>{
            R"(wiring: scene Hall, object dimmer, component DimmerSwitch: required reference "cord" is not set)",
            R"(wiring: scene Hall, object dimmer, component DimmerSwitch: required reference "knob" is not set)"}));
}

}  // namespace
}  // namespace nw
