// The survival menu's hints block: the heading, and for each note its hint once found in notes.txt,
// its not-found line until then, in the menu's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "survival/SurvivalFixture.hpp"
#include "survival/menu/DescriptionHints.hpp"
#include "survival/menu/TextHints.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"

namespace nw {
namespace {

// menu builds the scene and runs its start-up; texts then returns what the lines show, in the
// order of hintNums.
class HintsTest : public test::SurvivalFixture {
protected:
    Ref<Text> heading;
    std::vector<Ref<Text>> lines;

    // The menu in `language` with notes.txt holding `notes`; the lines are created before the block,
    // so they ask for their text before the block's own start-up has read the file.
    void menu(int language, const std::string& notes, std::vector<int> hintNums = {0, 1, 2, 3, 4}) {
        // Replaces the save file that the base fixture wrote, so the requested language is the one
        // read at load.
        writeFile("/save.txt", std::to_string(language) + "#SAVE-VALUE#0");
        writeFile("/notes.txt", notes);
        // A test may call menu twice. Without clearing, texts would return ten entries after the
        // second call, the first five from the previous scene.
        lines.clear();
        load([&](Scene& s) {
            auto& vars = object(s, "VariablesMenuSurvival").addComponent<VariablesMenuSurvival>();
            std::vector<DescriptionHints*> hints;
            for (int n : hintNums) {
                lines.push_back(label(s, "DescriptionHints" + std::to_string(n)));
                auto& h = lines.back()->gameObject().addComponent<DescriptionHints>();
                // Numbers count from 0 while the displayed ones count from 1, so hint_num 3 yields
                // the line that begins with "4.".
                h.hint_num = n;
                h.text = lines.back();
                hints.push_back(&h);
            }
            // The placeholder text differs from both translated headings, so a heading that was
            // left alone can be recognised.
            heading = label(s, "TextHints", "heading");
            auto& block = heading->gameObject().addComponent<TextHints>();
            block.variables = Ref<VariablesMenuSurvival>(vars);
            block.text = heading;
            // The lines exist before the block does, so they can be linked to it only now, still
            // ahead of the frame that starts them.
            for (DescriptionHints* h : hints) h->hintloader = Ref<TextHints>(block);
        });
        frames(1);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Ref<Text>& l : lines) out.push_back(l->text);
        return out;
    }
};

TEST_F(HintsTest, AFreshFileShowsFiveNotFoundLines) {
    const std::string fresh = "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0";
    menu(0, fresh);
    EXPECT_EQ(heading->text, "Hints:");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"1. Hint not found.", "2. Hint not found.", "3. Hint not found.",
                                        "4. Hint not found.", "5. Hint not found."}));
    menu(1, fresh);
    EXPECT_EQ(heading->text, "Pistas:");
    EXPECT_EQ(texts(), (std::vector<std::string>{"1. Pista no encontrada.", "2. Pista no encontrada.",
                                                 "3. Pista no encontrada.", "4. Pista no encontrada.",
                                                 "5. Pista no encontrada."}));
}

TEST_F(HintsTest, EveryNonZeroFlagShowsItsNotesHint) {
    // The flags are read by position: 1, 0, 0, 7, -1 reveals hints 1, 4 and 5. The 7 and the -1
    // show that a flag need not be exactly 1, nor positive.
    menu(0, "1#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#7#SAVE-VALUE#-1");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "1. If Ana is sitting, get close to her.", "2. Hint not found.", "3. Hint not found.",
                  "4. The flashlight might be in the kitchen, bathroom or storage room.",
                  "5. If someone is calling, be quick and answer."}));
    menu(1, "0#SAVE-VALUE#1#SAVE-VALUE#1#SAVE-VALUE#0#SAVE-VALUE#0");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "1. Pista no encontrada.",
                  "2. Si Ana está levantada, al acercarte a ella tu vida estará acabada.",
                  "3. Si te duele la cabeza rápido una pastilla debes tomar, sino acabarás por desmayar.",
                  "4. Pista no encontrada.", "5. Pista no encontrada."}));
}

TEST_F(HintsTest, AnotherLanguageCodeEmptiesTheLinesAndKeepsTheHeading) {
    for (int code : {2, -1}) {
        SCOPED_TRACE(code);
        // The first two flags are set, so the empty lines come from the language code and not from
        // missing hints.
        menu(code, "1#SAVE-VALUE#1#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
        EXPECT_EQ(heading->text, "heading");
        EXPECT_EQ(texts(), std::vector<std::string>(5, ""));
    }
}

TEST_F(HintsTest, ALineOutsideTheFiveIsEmpty) {
    // All five flags are set and the language is a translated one, so only the number can empty a
    // line. Valid numbers run from 0 to 4, which makes -1 and 5 the nearest ones outside.
    menu(0, "1#SAVE-VALUE#1#SAVE-VALUE#1#SAVE-VALUE#1#SAVE-VALUE#1", {-1, 5, 9});
    EXPECT_EQ(texts(), std::vector<std::string>(3, ""));
}

}  // namespace
}  // namespace nw
