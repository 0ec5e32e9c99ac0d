// The story state holder: the language from the save file, and a chapter that never starts with a flag set.
#include <gtest/gtest.h>

#include "story/Variables.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class VariablesTest : public test::EngineFixture {};

TEST_F(VariablesTest, FlagsGivenInTheSceneAreZeroedOnCreationAndTheLanguageIsRead) {
    writeFile("/save.txt", "1#SAVE-VALUE#2#SAVE-VALUE#9");
    Ref<Variables> v;
    load([&](Scene& s) {
        v = s.createObject("Variables").addComponent<Variables>();
        for (std::int32_t* flag : {&v->headache, &v->vasoagua, &v->cable, &v->llamada, &v->llave, &v->linterna,
                                   &v->llave_principal, &v->llave_sotano, &v->sotanoAbierto, &v->banio_abierto})
            *flag = 1;
    });
    EXPECT_EQ(v->language, 1);
    for (std::int32_t flag : {v->headache, v->vasoagua, v->cable, v->llamada, v->llave, v->linterna,
                              v->llave_principal, v->llave_sotano, v->sotanoAbierto, v->banio_abierto})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(file("/save.txt"), "1#SAVE-VALUE#2#SAVE-VALUE#9");
}

}  // namespace
}  // namespace nw
