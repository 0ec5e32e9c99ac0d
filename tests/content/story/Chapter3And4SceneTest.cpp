// Chapters 3 and 4 as built: the player's flashlight only comes on where the flashlight can be, the
// basement is dark, and both chapters open with the player in hand and every flag at 0.
#include <gtest/gtest.h>

#include "content/Scenes.hpp"
#include "engine/Physics.hpp"
#include "story/Variables.hpp"
#include "story/chapter3/Trigger_linterna_on.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

using ChapterScenesTest = test::EngineFixture;

Aabb boundsOf(const GameObject& o) {
    return o.getComponent<BoxCollider>()->bounds();
}

TEST_F(ChapterScenesTest, TheFlashlightComesOnOnlyBeyondTheBasementBarrierAndTheBasementIsDark) {
    writeFile("/save.txt", "0#SAVE-VALUE#2");
    Scene& s = load(buildScene3, "Scene_3");
    const Aabb barrier = boundsOf(*s.find("barrera_sotano"));
    const Aabb top = boundsOf(*s.find("Trigger_bloqueo_sotano"));
    ASSERT_LT(top.max.z, barrier.min.z);  // the barrier's volume is walked into from the hallway side
    int on = 0;
    for (const auto& o : s.objects())
        if (o->getComponent<Trigger_linterna_on>()) {
            ++on;
            EXPECT_GT(boundsOf(*o).min.z, barrier.max.z) << o->name();
        }
    EXPECT_GT(on, 0);
    for (const char* dark : {"luz_escaleras_sotano", "luz_sotano"}) EXPECT_FALSE(s.find(dark)->activeSelf());
    EXPECT_FALSE(s.find("linternaJugador")->activeSelf());
}

TEST_F(ChapterScenesTest, ChaptersThreeAndFourHandThePlayerTheControlsWithEveryFlagAtZero) {
    for (const auto& [name, build] :
         {std::pair{"Scene_3", &buildScene3}, std::pair{"Scene_4", &buildScene4}}) {
        SCOPED_TRACE(name);
        writeFile("/save.txt", "1#SAVE-VALUE#2");
        Scene& s = load(
            [&](Scene& scene) {
                build(scene);
                Variables& v = *scene.find("Variables")->getComponent<Variables>();
                v.vasoagua = v.llave = v.linterna = v.sotanoAbierto = v.banio_abierto = v.llamada = 1;
            },
            name);
        const Variables& v = *s.find("Variables")->getComponent<Variables>();
        EXPECT_EQ(v.language, 1);
        for (const std::int32_t flag : {v.headache, v.vasoagua, v.cable, v.llamada, v.llave, v.linterna,
                                        v.llave_principal, v.llave_sotano, v.sotanoAbierto, v.banio_abierto})
            EXPECT_EQ(flag, 0);
        runFor(11.5f);  // chapter 3 opens with its wake-up
        EXPECT_TRUE(s.find("Player")->activeInHierarchy());
        EXPECT_TRUE(s.find("Joystick")->activeInHierarchy());
    }
}

}  // namespace
}  // namespace nw
