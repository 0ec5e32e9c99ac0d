// The one caption base: a text of the tables or one of two pictures, chosen by the language code;
// any other code keeps what the scene gave.
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "interaction/LocalizedCaption.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Checks how a caption is chosen from the language code, for text labels and for pictures. Each
// case builds a fresh object holding a known scene value, applies one code and compares the
// result: 0 gives English, 1 Spanish, and other codes leave the scene value alone.
class LocalizedCaptionTest : public test::EngineFixture {
protected:
    // Loads a new scene on each call, so the reference returned by the previous call must no
    // longer be used.
    GameObject& element(const char* name) {
        GameObject* found = nullptr;
        load([&](Scene& s) { found = &s.createObject(name); });
        return *found;
    }
};

TEST_F(LocalizedCaptionTest, ALabelTakesTheTextOfItsLanguageOrKeepsTheScenes) {
    struct Case {
        std::int32_t code;
        const char* expected;
    };
    // Codes 2 and -1 lie just past either end of the known range.
    for (const Case c : {Case{0, "Take key"}, Case{1, "Coger llave"}, Case{2, "scene"}, Case{-1, "scene"}}) {
        Text& label = element("label").addComponent<Text>();
        label.text = "scene";
        writeCaption(label, c.code, TextId::TakeKey);
        EXPECT_EQ(label.text, c.expected) << "code " << c.code;
    }
}

TEST_F(LocalizedCaptionTest, APictureFollowsTheLanguageOrKeepsTheScenes) {
    const auto sprite = [](const char* name) {
        auto s = std::make_shared<Sprite>();
        s->name = name;
        return SpriteRef(s);
    };
    const SpriteRef scene = sprite("scene"), english = sprite("english"), spanish = sprite("spanish");
    struct Case {
        std::int32_t code;
        SpriteRef expected;
    };
    for (const Case& c : {Case{0, english}, Case{1, spanish}, Case{3, scene}}) {
        GameObject& owner = element("picture");
        Image& image = owner.addComponent<Image>();
        image.sprite = scene;
        showPicture(owner, c.code, english, spanish);
        EXPECT_EQ(image.sprite, c.expected) << "code " << c.code;
    }
}

TEST_F(LocalizedCaptionTest, APictureWithoutAnImageIsAWiringFault) {
    GameObject& owner = element("bare");
    // The object has no Image to show a picture on, and that must raise an error rather than pass
    // unnoticed.
    EXPECT_THROW(showPicture(owner, 0, nullptr, nullptr), NullReference);
}

}  // namespace
}  // namespace nw
