// "Records": the best time of map 1 in each difficulty, and the captions of the map still to come.
// Every caption and time starts hidden; the two loaders show them once they have read their files.
#include "content/ContentKit.hpp"
#include "content/MenuFocusKit.hpp"
#include "content/Scenes.hpp"
#include "engine/Render.hpp"
#include "survival/RunTime.hpp"
#include "survival/records/Button_Back.hpp"
#include "survival/records/LoadLanguage.hpp"
#include "survival/records/LoadRecords.hpp"
#include "survival/records/RecordM1Difficult.hpp"
#include "survival/records/RecordM1Normal.hpp"
#include "survival/records/RecordM1_Explore.hpp"
#include "survival/records/TextsRecords.hpp"

namespace nw {

namespace {

const glm::vec4 kInk{0.92f, 0.92f, 0.92f, 1.0f};
const glm::vec4 kHeading{0.85f, 0.1f, 0.1f, 1.0f};
const glm::vec4 kComing{0.45f, 0.45f, 0.45f, 1.0f};  // map 2 has no times yet
const glm::vec4 kDark{0.05f, 0.05f, 0.06f, 1.0f};

// One map's block of the list: its heading and its three difficulties, one row each. The blocks stand
// one above the other, so the list fits a tall screen as well as a wide one.
struct Block {
    float headingY;
    glm::vec4 ink;  // of the captions
    static constexpr float kRowStep = 56, kCaptionX = 530, kTimeX = 770;
    float rowY(int row) const { return headingY - kRowStep * static_cast<float>(row + 1) - 8; }
    glm::vec2 heading() const { return {640, headingY}; }
    glm::vec2 caption(int row) const { return {kCaptionX, rowY(row)}; }
    glm::vec2 time(int row) const { return {kTimeX, rowY(row)}; }
};

struct RecordsParts {
    Scene& scene;
    GameObject& canvas;
    Ref<LoadLanguage> loader;
};

// A caption of the table: hidden until the language is read. The scene's text is the English one.
GameObject& caption(RecordsParts& p, const std::string& name, glm::vec2 at, glm::vec2 size, int id,
                    TextId sceneText, int fontSize, glm::vec4 ink) {
    auto& c = kit::labelFor<TextsRecords>(p.scene, p.canvas, name, at, size,
                                          ui::words(Language::English, sceneText), fontSize, ink);
    c.id = id;
    c.language_loader = p.loader;
    c.gameObject().setActive(false);
    return c.gameObject();
}

// The Normal caption is the same in both languages: a scene text that is always there.
void normalCaption(RecordsParts& p, const std::string& name, glm::vec2 at, glm::vec4 ink) {
    ui::label(p.scene, p.canvas, name, at, {260, 50}, ui::words(Language::English, TextId::SurvivalNormal),
              30, ink);
}

void map1(RecordsParts& p, LoadLanguage& l) {
    const Block c{640, kInk};
    l.map_1 = caption(p, "map_1", c.heading(), {460, 60}, 0, TextId::RecordsMap1, 40, kHeading);
    l.text_map1_explore =
        caption(p, "text_map1_explore", c.caption(0), {260, 50}, 1, TextId::Explore, 30, c.ink);
    normalCaption(p, "text_map1_normal", c.caption(1), c.ink);
    l.text_map1_difficult =
        caption(p, "text_map1_difficult", c.caption(2), {260, 50}, 2, TextId::Difficult, 30, c.ink);

    auto& records = p.scene.createObject("LoadRecords").addComponent<LoadRecords>();
    auto time = [&](auto tag, const std::string& name, int row) -> GameObject& {
        using Display = typename decltype(tag)::type;
        auto& d = kit::labelFor<Display>(p.scene, p.canvas, name, c.time(row), {200, 50}, "", 34, kInk);
        d.record = Ref<LoadRecords>(records);
        d.gameObject().setActive(false);
        return d.gameObject();
    };
    records.text_record_map1_explore =
        time(std::type_identity<RecordM1_Explore>{}, "text_record_map1_explore", 0);
    records.text_record_map1_normal =
        time(std::type_identity<RecordM1Normal>{}, "text_record_map1_normal", 1);
    records.text_record_map1_difficult =
        time(std::type_identity<RecordM1Difficult>{}, "text_record_map1_difficult", 2);
}

// The second map's captions, greyed, with no times of their own.
void map2(RecordsParts& p, LoadLanguage& l) {
    const Block c{380, kComing};
    l.map_2 = caption(p, "map_2", c.heading(), {460, 60}, 3, TextId::RecordsMap2, 40, kComing);
    l.text_map1_explore_2 =
        caption(p, "text_map1_explore_2", c.caption(0), {260, 50}, 1, TextId::Explore, 30, c.ink);
    normalCaption(p, "text_map1_normal_2", c.caption(1), c.ink);
    l.text_map1_difficult_2 =
        caption(p, "text_map1_difficult_2", c.caption(2), {260, 50}, 2, TextId::Difficult, 30, c.ink);
    for (int row = 0; row < 3; ++row)
        ui::label(p.scene, p.canvas, "text_record_map2_" + std::to_string(row), c.time(row), {200, 50},
                  formatRecord(0.0f), 34, kComing);
}

void backButton(RecordsParts& p, LoadLanguage& l) {
    const kit::CaptionedButton b = kit::captionedButton(
        p.scene, p.canvas, "Button_Back", {640, 110}, {280, 70}, glm::vec4(1.0f),
        {"Button_BackText", ui::words(Language::English, TextId::RecordsBack), 32, kDark});
    kit::press(b.button, &Button_Back::ButtonBack);
    auto& text = b.caption.gameObject().addComponent<TextsRecords>();
    text.id = 4;
    text.text = Ref<Text>(b.caption);
    text.language_loader = p.loader;
    b.object().setActive(false);
    l.button = b.object();
}

}  // namespace

void buildRecordsScene(Scene& scene) {
    scene.createObject("Main Camera").addComponent<Camera>();
    GameObject& canvas = ui::canvas(scene);
    ui::keepToTheMiddle(canvas);  // a column: held upright it is drawn larger
    ui::fullScreen(scene, canvas, "Backdrop").addComponent<Image>().color = {0.03f, 0.02f, 0.02f, 1.0f};
    auto& loader = scene.createObject("LoadLanguage").addComponent<LoadLanguage>();
    RecordsParts parts{scene, canvas, Ref<LoadLanguage>(loader)};
    map1(parts, loader);
    map2(parts, loader);
    backButton(parts, loader);
    kit::keyboardFocus(scene, {&canvas}, {"Button_Back"});  // arrow keys and gamepad
}

}  // namespace nw
