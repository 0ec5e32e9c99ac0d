// A Ref to an interface a component implements is as checked as a Ref to the component itself.
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class Speaker {
public:
    virtual int word() const = 0;

protected:
    ~Speaker() = default;
};

// The interface comes second, so its address differs from the component's.
class Talker final : public Component, public Speaker {
public:
    int said = 7;
    int word() const override { return said; }
};

using RefTest = test::EngineFixture;

TEST_F(RefTest, AnInterfaceRefReachesItsComponentAndReadsNullOnceItIsDestroyed) {
    Ref<Speaker> speaker;
    Ref<Talker> talker;
    load([&](Scene& s) {
        auto& t = s.createObject("t").addComponent<Talker>();
        talker = t;
        speaker = Ref<Speaker>(static_cast<Speaker*>(&t));
    });
    ASSERT_TRUE(speaker);
    talker->said = 11;
    EXPECT_EQ(speaker->word(), 11);
    EXPECT_EQ(speaker.get(), static_cast<Speaker*>(talker.get()));
    engine.scene()->destroy(*talker);
    frames(1);
    EXPECT_FALSE(speaker);
    EXPECT_THROW(speaker->word(), NullReference);
}

}  // namespace
}  // namespace nw
