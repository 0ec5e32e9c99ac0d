// SDL's events as the game sees them: fingers by small ids of their own, the mouse as pointer -1 in
// pixels from the bottom-left, keys by lower-case name, sticks with a dead zone.
#include <gtest/gtest.h>

#include "engine/Input.hpp"
#include "engine/sdl/SdlInput.hpp"

namespace nw {
namespace {

// Passed as both window size and pixel size in most tests here, so one window unit is one pixel;
// the mouse test passes a smaller window to tell the two apart.
constexpr glm::ivec2 kScreen{1280, 720};

// SDL gives finger positions as fractions of the window, 0 to 1, with y growing downwards, so x
// and y here are not pixels.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The defaults describe a plain left click from a real mouse; x and y are window units counted
// from the top-left corner.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// Ids are reused: 9000000001 takes 0 and 42 takes 1, then lifting the first frees 0 for finger 7,
// while 42 keeps 1 throughout. The first SDL id does not fit in 32 bits, so narrowing it on the
// way would lose it.
TEST(SdlInputTest, FingersGetTheSmallestFreeIdAndKeepItUntilLifted) {
    Input input;
    SdlInput sdl(input);
    sdl.handle(fingerEvent(SDL_FINGERDOWN, 9000000001, 0.25f, 0.1f), kScreen, kScreen);
    sdl.handle(fingerEvent(SDL_FINGERDOWN, 42, 0.5f, 0.5f), kScreen, kScreen);
    sdl.handle(fingerEvent(SDL_FINGERUP, 9000000001, 0.25f, 0.1f), kScreen, kScreen);
    sdl.handle(fingerEvent(SDL_FINGERMOTION, 42, 0.75f, 0.5f), kScreen, kScreen);
    sdl.handle(fingerEvent(SDL_FINGERDOWN, 7, 0.0f, 1.0f), kScreen, kScreen);
    sdl.handle(fingerEvent(SDL_FINGERMOTION, 555, 0.1f, 0.1f), kScreen, kScreen);  // never went down

    // Six events go in and five come out, since a finger that never went down has no id to report
    // a move under.
    const std::vector<InputEvent> events = input.takeEvents();
    ASSERT_EQ(events.size(), 5u);
    struct Expected {
        InputEvent::Kind kind;
        int id;
        glm::vec2 at;
    };
    // Fractions are scaled to pixels and y is flipped: (0.25, 0.1) gives 0.25 * 1280 = 320 and (1
    // - 0.1) * 720 = 648. The bottom-left corner, (0, 1) to SDL, becomes (0, 0).
    const Expected expected[] = {{InputEvent::Kind::PointerDown, 0, {320, 648}},
                                 {InputEvent::Kind::PointerDown, 1, {640, 360}},
                                 {InputEvent::Kind::PointerUp, 0, {320, 648}},
                                 {InputEvent::Kind::PointerMove, 1, {960, 360}},
                                 {InputEvent::Kind::PointerDown, 0, {0, 0}}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_EQ(events[i].pointerId, expected[i].id);
        EXPECT_FLOAT_EQ(events[i].position.x, expected[i].at.x);
        EXPECT_FLOAT_EQ(events[i].position.y, expected[i].at.y);
    }
}

TEST(SdlInputTest, TheMouseIsPointerMinusOneInPixelsFromTheBottomLeft) {
    Input input;
    SdlInput sdl(input);
    const glm::ivec2 window{640, 360};  // a high-density display: two pixels per window unit
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60), window, kScreen);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60, SDL_BUTTON_RIGHT), window, kScreen);
    // SDL_TOUCH_MOUSEID marks a mouse event SDL made from a touch; letting it through would report
    // one touch twice, as a finger and as pointer -1.
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), window, kScreen);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 320, 0), window, kScreen);

    const std::vector<InputEvent> events = input.takeEvents();
    ASSERT_EQ(events.size(), 2u);  // the right button and SDL's copy of a touch are not the pointer
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(events[0].pointerId, -1);
    // Scaled by two, then flipped: x is 100 * 2 = 200, y is 720 - 60 * 2 = 600.
    EXPECT_EQ(events[0].position, glm::vec2(200, 600));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::PointerUp);
    EXPECT_EQ(events[1].position, glm::vec2(640, 720));
}

TEST(SdlInputTest, KeysArriveByLowerCaseNameOncePerPress) {
    const std::pair<SDL_Keycode, const char*> names[] = {{SDLK_SPACE, "space"}, {SDLK_w, "w"},
                                                         {SDLK_F11, "f11"},     {SDLK_LEFT, "left"},
                                                         {SDLK_UP, "up"},       {SDLK_LSHIFT, "left shift"}};
    for (const auto& [key, name] : names) EXPECT_EQ(SdlInput::keyName(key), name);

    Input input;
    SdlInput sdl(input);
    sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_SPACE), kScreen, kScreen);
    // The key is still held here, so a second KeyDown would look like a new press to the game.
    sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_SPACE, 1), kScreen, kScreen);  // auto-repeat
    sdl.handle(keyEvent(SDL_KEYUP, SDLK_SPACE), kScreen, kScreen);
    const std::vector<InputEvent> events = input.takeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(events[0].key, "space");
    EXPECT_EQ(events[1].kind, InputEvent::Kind::KeyUp);
}

// The raw range is lopsided, -32768 to 32767, yet both ends must read as full. Dividing by 32767
// alone would give about -1.00003, too far off for EXPECT_FLOAT_EQ.
TEST(SdlInputTest, ARestingStickReadsZeroAndAFullOneReadsOne) {
    EXPECT_EQ(SdlInput::stick(0), 0.0f);
    EXPECT_EQ(SdlInput::stick(3000), 0.0f);  // worn sticks rest a little off centre
    EXPECT_EQ(SdlInput::stick(-6000), 0.0f);
    EXPECT_FLOAT_EQ(SdlInput::stick(32767), 1.0f);
    EXPECT_FLOAT_EQ(SdlInput::stick(-32768), -1.0f);
    // Past the dead zone only the sign and the rising order are fixed, not the exact values, so
    // the response curve can change without breaking this test.
    EXPECT_GT(SdlInput::stick(20000), 0.0f);
    EXPECT_LT(SdlInput::stick(20000), SdlInput::stick(30000));
}

}  // namespace
}  // namespace nw
