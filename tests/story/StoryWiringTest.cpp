// What the load-time wiring check asks of the story's families: a member is held to its family's list
// as well as its own, and what a member can do without is not reported.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "story/chapter1/Despertar.hpp"
#include "story/chapter1/TextPill.hpp"
#include "story/chapter3/TextArreglarCable.hpp"
#include "story/chapter5/DespertarFinal.hpp"
#include "story/doors/ButtonSalon.hpp"
#include "story/doors/button_salon.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

struct Case {
    const char* kind;
    std::function<void(GameObject&)> add;  // the component, with nothing wired
    std::vector<std::string> unset;        // the required fields reported, in list order
};

template <class C>
std::function<void(GameObject&)> bare() {
    return [](GameObject& o) { o.addComponent<C>(); };
}

using StoryWiringTest = test::EngineFixture;

TEST_F(StoryWiringTest, AnUnwiredMemberReportsItsFamilysFieldsAndItsOwnButNotWhatItCanDoWithout) {
    const std::vector<Case> cases{
        // Doors with a step of their own still need the story door's state holder and sound.
        {"ButtonSalon", bare<ButtonSalon>(), {"button_text", "door", "language", "musicSource", "trigger"}},
        {"button_salon",
         bare<button_salon>(),
         {"button_text", "door", "language", "musicSource", "light_comedor"}},
        // The last wake-up goes on without a stick; the first hands it over.
        {"Despertar", bare<Despertar>(), {"player", "text", "variables", "joystick"}},
        {"DespertarFinal", bare<DespertarFinal>(), {"player", "text", "variables", "musicSource"}},
        // A message's own label is found on its object; a scene's label is the builder's to set.
        {"TextPill", bare<TextPill>(), {"variables"}},
        {"TextArreglarCable", bare<TextArreglarCable>(), {"variables", "text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::size_t before = engine.log().lines().size();
        load([&](Scene& s) { c.add(s.createObject("it")); }, c.kind);
        std::vector<std::string> expected;
        for (const std::string& field : c.unset)
            expected.push_back(std::string("wiring: scene ") + c.kind + ", object it, component " + c.kind +
                               ": required reference \"" + field + "\" is not set");
        std::vector<std::string> got;
        for (std::size_t i = before; i < engine.log().lines().size(); ++i)
            if (engine.log().lines()[i].rfind("wiring: ", 0) == 0) got.push_back(engine.log().lines()[i]);
        EXPECT_EQ(got, expected);
    }
}

}  // namespace
}  // namespace nw
