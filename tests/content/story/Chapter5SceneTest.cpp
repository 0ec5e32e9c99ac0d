// Chapter 5 as built: where the note, the keys and the end volume lie in the house, and the note and the
// end screen within reach of a finger on every screen shape.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.hpp"
#include "content/house/HouseLayout.hpp"
#include "engine/Physics.hpp"
#include "engine/Ui.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class Chapter5SceneTest : public test::EngineFixture {
protected:
    Scene& chapter() {
        writeFile("/save.txt", "0#SAVE-VALUE#4");
        engine.registerScene("Menu", [](Scene&) {});
        load(buildScene5, "Scene_5");
        return *engine.scene();
    }
    static std::string roomOf(const GameObject& o) {
        const house::Room* r = house::HouseLayout::standard().roomAt(o.transform().position());
        return r ? r->name : "outside the plan";
    }
    static float flatDistance(glm::vec3 a, glm::vec3 b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }
    static glm::vec3 doorway(const std::string& door) {
        for (const house::Doorway& d : house::HouseLayout::standard().doorways)
            if (d.door == door) return {d.at.x, house::levelY(d.floor), d.at.y};
        ADD_FAILURE() << "no doorway " << door;
        return {};
    }
};

TEST_F(Chapter5SceneTest, TheNoteIsByTheBedroomDoorTheKeysAreFoundElsewhereAndTheEndIsOutsideTheMainDoor) {
    Scene& s = chapter();
    // The note meets the player stepping out of the bedroom.
    EXPECT_EQ(roomOf(*s.find("nota")), "pasillo_arriba");
    EXPECT_LT(flatDistance(s.find("nota")->transform().position(), doorway("dormitorio")), 1.6f);
    EXPECT_EQ(roomOf(*s.find("llave_1")), "sala");
    EXPECT_EQ(roomOf(*s.find("llave_2")), "comedor");
    // Each key's prompt reaches the key.
    for (const char* key : {"llave_1", "llave_2"}) {
        const GameObject& prompt = *s.find(std::string(key) == "llave_1" ? "LLave_1" : "Llave_2");
        const auto* box = prompt.getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_LT(flatDistance(prompt.transform().position(), s.find(key)->transform().position()),
                  box->size.x * 0.5f)
            << key;
    }
    EXPECT_EQ(roomOf(*s.find("trigger_end")), "exterior");
    EXPECT_LT(flatDistance(s.find("trigger_end")->transform().position(), doorway("principal")), 2.5f);
}

// A button or picture that lies off the screen cannot be pressed: the note would hold the player for good.
TEST_F(Chapter5SceneTest, TheNoteAndTheEndScreenFitEveryScreenShape) {
    for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{2400, 1080}, glm::ivec2{720, 1280}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine.screen() = {size.x, size.y};
        Scene& s = chapter();
        for (const char* shown : {"nota_papel", "ButtonNotaClose", "End_screen", "Text_Final", "button_exit",
                                  "text_follow", "button_twitter", "button_instagram", "button_review"})
            s.find(shown)->setActive(true);
        for (const char* name : {"nota_papel", "ButtonNotaClose", "Text_Final", "button_exit", "text_follow",
                                 "button_twitter", "button_instagram", "button_review"}) {
            const Rect r = s.find(name)->getComponent<RectTransform>()->screenRect();
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= size.x && r.y + r.height <= size.y)
                << name << " at " << r.x << "," << r.y << " size " << r.width << "x" << r.height;
        }
    }
}

}  // namespace
}  // namespace nw
