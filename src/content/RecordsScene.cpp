// "Records": the best time of map 1 in each difficulty, and the captions of the map still to come.
// Every caption and time starts hidden; the two loaders show them once they have read their files.
#include "content/ContentKit.hpp"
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

// One column of the screen: a map's heading and its three difficulties, one row each.
struct Column {
    float x;        // the centre of the column
    glm::vec4 ink;  // of the captions
    float headingY = 560, firstRowY = 450, rowStep = 90;
    float rowY(int row) const { return firstRowY - rowStep * static_cast<float>(row); }
    glm::vec2 caption(int row) const { return {x - 110, rowY(row)}; }
    glm::vec2 time(int row) const { return {x + 150, rowY(row)}; }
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
    ui::label(p.scene, p.canvas, name, at, {260, 56}, ui::words(Language::English, TextId::SurvivalNormal),
              34, ink);
}

void map1(RecordsParts& p, LoadLanguage& l) {
    const Column c{330, kInk};
    l.map_1 = caption(p, "map_1", {c.x, c.headingY}, {460, 64}, 0, TextId::RecordsMap1, 44, kHeading);
    l.text_map1_explore =
        caption(p, "text_map1_explore", c.caption(0), {260, 56}, 1, TextId::Explore, 34, c.ink);
    normalCaption(p, "text_map1_normal", c.caption(1), c.ink);
    l.text_map1_difficult =
        caption(p, "text_map1_difficult", c.caption(2), {260, 56}, 2, TextId::Difficult, 34, c.ink);

    auto& records = p.scene.createObject("LoadRecords").addComponent<LoadRecords>();
    auto time = [&](auto tag, const std::string& name, int row) -> GameObject& {
        using Display = typename decltype(tag)::type;
        auto& d = kit::labelFor<Display>(p.scene, p.canvas, name, c.time(row), {200, 56}, "", 38, kInk);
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
    const Column c{950, kComing};
    l.map_2 = caption(p, "map_2", {c.x, c.headingY}, {460, 64}, 3, TextId::RecordsMap2, 44, kComing);
    l.text_map1_explore_2 =
        caption(p, "text_map1_explore_2", c.caption(0), {260, 56}, 1, TextId::Explore, 34, c.ink);
    normalCaption(p, "text_map1_normal_2", c.caption(1), c.ink);
    l.text_map1_difficult_2 =
        caption(p, "text_map1_difficult_2", c.caption(2), {260, 56}, 2, TextId::Difficult, 34, c.ink);
    for (int row = 0; row < 3; ++row)
        ui::label(p.scene, p.canvas, "text_record_map2_" + std::to_string(row), c.time(row), {200, 56},
                  formatRecord(0.0f), 38, kComing);
}

void backButton(RecordsParts& p, LoadLanguage& l) {
    const kit::CaptionedButton b = kit::captionedButton(
        p.scene, p.canvas, "Button_Back", {640, 90}, {280, 72}, glm::vec4(1.0f),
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
    ui::image(scene, canvas, "Backdrop", {640, 360}, {1280, 720}, nullptr, {0.03f, 0.02f, 0.02f, 1.0f});
    auto& loader = scene.createObject("LoadLanguage").addComponent<LoadLanguage>();
    RecordsParts parts{scene, canvas, Ref<LoadLanguage>(loader)};
    map1(parts, loader);
    map2(parts, loader);
    backButton(parts, loader);
}

}  // namespace nw
