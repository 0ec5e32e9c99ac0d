// The run's notes and diary: the prompt, reading over a blocked screen, closing, and notes.txt
// written on a note's first reading only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <type_traits>

#include "survival/SurvivalFixture.hpp"
#include "survival/run/ButtonCloseDiary.hpp"
#include "survival/run/ButtonNote.hpp"
#include "survival/run/ButtonNoteClose.hpp"
#include "survival/run/ButtonReadDiary.hpp"
#include "survival/run/LoadNotes.hpp"
#include "survival/run/Note1.hpp"
#include "survival/run/NoteBanio.hpp"
#include "survival/run/NoteCocina.hpp"
#include "survival/run/NoteDesvan.hpp"
#include "survival/run/NoteTrastero.hpp"
#include "survival/run/TextDiaryS.hpp"
#include "survival/run/TriggerNote.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

// Opens and closes papers in a one-paper scene and checks the screen, the texts and the notes
// file. The scene builder is a template over the words, read and close components, so the notes
// and the diary share the same steps. Reading and closing are called on the buttons directly, each
// followed by a frame, while walking to the prompt is needed where the prompt itself is tested.
// The notes file holds five flags, which the loader takes in when the scene loads, so a test can
// change the file afterwards to detect a later write.
const std::string kNoneFound = "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0";

// Holds the references of the current scene; each paperScene call replaces them.
class NotesTest : public test::SurvivalFixture {
protected:
    Ref<VariablesSurvival> vars;
    Ref<LoadNotes> loader;
    Ref<GameObject> readButton, closeButton, blocker, words, paper;
    Ref<Text> readCaption, closeCaption, wordsLabel;
    Ref<AudioSource> paperSound;
    // Kept as base types so that readIt and closeIt work for any pairing of button classes.
    Ref<PaperReadButton> read;
    Ref<PaperCloseButton> close;

    // Runs before each test body, so a test that needs other flags can overwrite the file before
    // it builds its scene.
    NotesTest() { writeFile("/notes.txt", kNoneFound); }

    // One paper with its prompt at x 5: the words component W, read with R, closed with C.
    template <class W, class R, class C>
    void paperScene(int language) {
        // Written ahead of the load, because the language is read at start-up.
        writeFile("/save.txt", std::to_string(language) + "#SAVE-VALUE#0");
        load([&](Scene& s) {
            makePlayer(s);
            vars = Ref<VariablesSurvival>(object(s, "VariablesSurvival").addComponent<VariablesSurvival>());
            vars->generadorEventos = Ref<GameObject>(object(s, "GeneradorEventos", false));
            loader = Ref<LoadNotes>(object(s, "LoadNotes").addComponent<LoadNotes>());
            blocker = Ref<GameObject>(object(s, "bloqueo_pantalla", false));
            paper = Ref<GameObject>(object(s, "papel", false));
            words = Ref<GameObject>(object(s, "text_nota", false));
            auto& t = words->addComponent<Text>();
            // A recognisable text, so that a language without its own words can be seen to leave
            // it alone.
            t.text = "scene text";
            wordsLabel = Ref<Text>(t);
            auto& w = words->addComponent<W>();
            w.variables = vars;
            // The diary's words component is not a NoteText and takes no loader. With if constexpr
            // the assignment is not compiled for it.
            if constexpr (std::is_base_of_v<NoteText, W>) w.note_loader = loader;
            paperSound = sound(s, "sonido_nota", 0.2f);
            readCaption = label(s, "read caption");
            closeCaption = label(s, "close caption");
            readButton = Ref<GameObject>(object(s, "read", false));
            closeButton = Ref<GameObject>(object(s, "close", false));
            auto& r = readButton->addComponent<R>();
            auto& c = closeButton->addComponent<C>();
            // The casts give both pointers one type, which the braced list needs, and let one loop
            // fill the shared fields.
            for (PaperButton* b : {static_cast<PaperButton*>(&r), static_cast<PaperButton*>(&c)}) {
                b->bloqueo_pantalla = blocker;
                b->note_text = words;
                b->note_img = paper;
                b->sound_note = paperSound;
                b->language = vars;
            }
            r.button_text = readCaption;
            c.button_text = closeCaption;
            // Links the pair: reading is expected to bring up this button, through which the paper
            // is closed again.
            r.button_note_close = closeButton;
            read = Ref<PaperReadButton>(r);
            close = Ref<PaperCloseButton>(c);
            volume<TriggerNote>(s, "TriggerNote", 5.0f).button = readButton;
        });
        frames(1);
    }
    void readIt() {
        // Works without the prompt being entered. The words object is inactive until now, so the
        // frame that follows gives its component the chance to set the text.
        read->ReadNote();
        frames(1);
    }
    void closeIt() {
        close->CloseNote();
        frames(1);
    }
};

TEST_F(NotesTest, ReadingShowsTheHintOnThePaperOverABlockedScreenInTheRunsLanguage) {
    struct Case {
        int language;
        const char* read;
        const char* close;
        const char* words;
    };
    // Codes 0 and 1 give English and Spanish.
    const Case cases[] = {
        {0, "Read note", "Close note", "1. If Ana is sitting, get close to her."},
        {1, "Leer nota", "Cerrar nota", "1. Si Ana está sentada, acercarse a ella es mejor que nada."},
        {2, "scene text", "scene text", "scene text"},  // another code keeps the scene's texts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        paperScene<Note1, ButtonNote, ButtonNoteClose>(c.language);
        stepTo(5.0f);
        // Stops here if the prompt did not work, as the checks below would only repeat that
        // failure.
        ASSERT_TRUE(readButton->activeSelf());
        // The read button has just been activated; its caption is checked after one more frame.
        frames(1);
        EXPECT_EQ(readCaption->text, c.read);
        readIt();
        EXPECT_FALSE(readButton->activeSelf());
        EXPECT_TRUE(closeButton->activeSelf());
        EXPECT_TRUE(blocker->activeSelf());
        EXPECT_TRUE(words->activeSelf());
        EXPECT_TRUE(paper->activeSelf());
        EXPECT_TRUE(paperSound->isPlaying());
        EXPECT_EQ(wordsLabel->text, c.words);
        EXPECT_EQ(closeCaption->text, c.close);
    }
}

TEST_F(NotesTest, EachNoteShowsItsHintAndRecordsItsOwnFlag) {
    struct Case {
        // The component types are template arguments and cannot vary at run time, so each case
        // stores a pointer to its own instance of the scene builder.
        void (NotesTest::*scene)(int);
        const char* words;
        const char* file;
    };
    // The flags stand in the order of the hint numbers: the note with hint 3 sets the third field
    // and leaves the other four at 0.
    const Case cases[] = {
        {&NotesTest::paperScene<Note1, ButtonNote, ButtonNoteClose>,
         "1. If Ana is sitting, get close to her.", "1#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0"},
        {&NotesTest::paperScene<NoteTrastero, ButtonNote, ButtonNoteClose>,
         "2. If Ana is standing, stay away from her.",
         "0#SAVE-VALUE#1#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0"},
        {&NotesTest::paperScene<NoteBanio, ButtonNote, ButtonNoteClose>,
         "3. If you have a headache, take your pills.",
         "0#SAVE-VALUE#0#SAVE-VALUE#1#SAVE-VALUE#0#SAVE-VALUE#0"},
        {&NotesTest::paperScene<NoteCocina, ButtonNote, ButtonNoteClose>,
         "4. The flashlight might be in the kitchen, bathroom or storage room.",
         "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#1#SAVE-VALUE#0"},
        {&NotesTest::paperScene<NoteDesvan, ButtonNote, ButtonNoteClose>,
         "5. If someone is calling, be quick and answer.",
         "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        // Clears the flag left by the case before; without it the second case would end with two
        // flags set.
        writeFile("/notes.txt", kNoneFound);
        (this->*c.scene)(0);
        readIt();
        EXPECT_EQ(wordsLabel->text, c.words);
        EXPECT_EQ(file("/notes.txt"), c.file);
    }
}

TEST_F(NotesTest, AFoundNoteKeepsTheOtherFlagsOfTheFile) {
    // The 7 shows that the other fields are written back as they were read, not reduced to 0 or 1.
    writeFile("/notes.txt", "0#SAVE-VALUE#1#SAVE-VALUE#0#SAVE-VALUE#7#SAVE-VALUE#0");
    paperScene<Note1, ButtonNote, ButtonNoteClose>(0);
    readIt();
    EXPECT_EQ(file("/notes.txt"), "1#SAVE-VALUE#1#SAVE-VALUE#0#SAVE-VALUE#7#SAVE-VALUE#0");
}

// The file is changed behind the run's back after the first reading: a second write would put the
// run's copy back.
TEST_F(NotesTest, ReadingTheSameNoteTwiceWritesTheFileOnce) {
    paperScene<Note1, ButtonNote, ButtonNoteClose>(0);
    stepTo(5.0f);
    readIt();
    EXPECT_EQ(file("/notes.txt"), "1#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
    // The 9 comes from the test alone, so finding it at the end means that the second reading did
    // not write.
    const std::string changed = "1#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#9";
    writeFile("/notes.txt", changed);
    // The full round of closing, leaving and entering again, so the second reading happens the way
    // a player would reach it.
    closeIt();
    leave();
    stepTo(5.0f);
    ASSERT_TRUE(readButton->activeSelf());
    readIt();
    EXPECT_EQ(wordsLabel->text, "1. If Ana is sitting, get close to her.");
    EXPECT_EQ(file("/notes.txt"), changed);
}

TEST_F(NotesTest, ANoteFoundInAnEarlierRunIsNotWrittenAgain) {
    writeFile("/notes.txt", "1#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
    paperScene<Note1, ButtonNote, ButtonNoteClose>(0);
    const std::string changed = "1#SAVE-VALUE#1#SAVE-VALUE#1#SAVE-VALUE#1#SAVE-VALUE#1";
    // The run loaded a first flag of 1 and should therefore skip the write. Had it written its own
    // copy, the other four flags would be back at 0.
    writeFile("/notes.txt", changed);  // after the run's load
    readIt();
    EXPECT_EQ(wordsLabel->text, "1. If Ana is sitting, get close to her.");
    EXPECT_EQ(file("/notes.txt"), changed);
}

TEST_F(NotesTest, ClosingFreesTheScreenAndTheReadButtonWaitsForTheNextEntry) {
    paperScene<Note1, ButtonNote, ButtonNoteClose>(0);
    stepTo(5.0f);
    readIt();
    // Lets the reading sound end first, so that a playing sound after the close shows that closing
    // plays it again.
    runFor(0.5f);
    closeIt();
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_FALSE(words->activeSelf());
    EXPECT_FALSE(paper->activeSelf());
    EXPECT_FALSE(closeButton->activeSelf());
    EXPECT_TRUE(paperSound->isPlaying());
    // Time alone must not bring the read button back, nor must leaving; the next entry does.
    runFor(1.0f);  // standing in the prompt
    EXPECT_FALSE(readButton->activeSelf());
    leave();
    EXPECT_FALSE(readButton->activeSelf());
    stepTo(5.0f);
    EXPECT_TRUE(readButton->activeSelf());
}

// What the diary touches: the data folder's every file, by content and modification time.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> snapshot(
    const std::filesystem::path& dir) {
    // Keyed by file name, so the comparison does not depend on the order in which the directory
    // lists its files.
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path());
        // The time is kept beside the content so that rewriting a file with the same text can be
        // noticed too.
        files[e.path().filename().string()] = {
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            std::filesystem::last_write_time(e.path())};
    }
    return files;
}

TEST_F(NotesTest, TheDiaryGivesTheGoalAndChangesNoFile) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        paperScene<TextDiaryS, ButtonReadDiary, ButtonCloseDiary>(language);
        // Taken after the scene is built, since building it writes the language file.
        const auto before = snapshot(dataDir);
        stepTo(5.0f);
        frames(1);
        EXPECT_EQ(readCaption->text, language == 0 ? "Read diary" : "Leer diario");
        readIt();
        EXPECT_EQ(wordsLabel->text,
                  language == 0
                      ? "I'm trapped in this house. I have to find the main door key and get out of here."
                      : "Estoy atrapado en esta casa. Tengo que encontrar la llave de la puerta "
                        "principal y salir de aquí.");
        EXPECT_EQ(closeCaption->text, language == 0 ? "Close diary" : "Cerrar diario");
        EXPECT_TRUE(blocker->activeSelf());
        closeIt();
        EXPECT_FALSE(blocker->activeSelf());
        // Compared after both reading and closing, so a write by either one would show.
        EXPECT_EQ(snapshot(dataDir), before);
        // The file started with no note found, so a sum of 0 means that the diary set none of the
        // five flags in memory either.
        EXPECT_EQ(loader->note_dormitorio + loader->note_trastero + loader->note_banio + loader->note_cocina +
                      loader->note_desvan,
                  0);
    }
}

}  // namespace
}  // namespace nw
