// The run's five notes and the diary. Each lies on its furniture with a prompt around it; reading
// shows its words on the paper, over a blocked screen, until the player closes it.
#include "content/media/Pictures.hpp"
#include "content/survival/SurvivalRun.hpp"
#include "control/PlayerMove.hpp"
#include "story/MovementBlock.hpp"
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

namespace nw::survival_run {

namespace {

const glm::vec4 kInk{0.12f, 0.08f, 0.05f, 1.0f};
// The paper fits the shortest canvas a phone gives (about 640 units tall in landscape).
const glm::vec2 kPaper{480, 600};

// What every paper shares: the notes' record, their layer above the run's, the blocker, the sound.
struct Papers {
    Ref<LoadNotes> loader;
    GameObject& layer;
    Ref<GameObject> blocker;
    Ref<AudioSource> sound;
};

// Centred on the screen, whatever its shape.
void centre(GameObject& element, glm::vec2 offset) {
    auto& rt = *element.getComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = glm::vec2(0.5f);
    rt.anchoredPosition = offset;
}

// The read button sits at the note slot, measured from the right edge so a narrow screen keeps it.
void alongRightEdge(GameObject& button) {
    ui::pin(button, {1.0f, 0.0f});
}

// Everything above the paper: while the blocker is up no other button, no stick and no key walks.
Papers papers(Run& run) {
    GameObject& layer = ui::canvas(run.scene, "NotesCanvas", 3);
    GameObject& blocker = ui::fullScreen(run.scene, layer, "bloqueo_pantalla");
    blocker.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.55f};  // the house dims behind the paper
    blocker.addComponent<MovementBlock>().stick = run.rig.stick;      // a finger on the stick lets go
    // The keys rest while the movement block is up; in a run the blocker is that block.
    PlayerMove* keys = run.rig.joystick->getComponent<PlayerMove>();
    if (!keys) throw NullReference("the run's stick carries no key mover to hold");
    keys->block = Ref<GameObject>(blocker);
    blocker.setActive(false);
    auto& loader = run.scene.createObject("LoadNotes").addComponent<LoadNotes>();
    return {Ref<LoadNotes>(loader), layer, Ref<GameObject>(blocker),
            sfx(run, "sonido_nota", media::Sound::Paper)};
}

// Where a paper lies and what its objects are called.
struct PaperPlace {
    std::string key;  // the prop it lies as, and the stem of its picture and words: "nota_banio"
    std::string room;
    std::string read, close, prompt;  // its buttons' and its prompt's names
    // Its words and captions in English: what the scene shows for a language code the texts do not know.
    TextId words, readCaption, closeCaption;
};

// One paper: its picture and words (both hidden), its close button on the paper, its read button at
// the note slot, and the prompt around the prop.
template <class Words, class Read, class Close>
Words& paper(Run& run, Papers& p, const PaperPlace& at) {
    const std::string& key = at.key;
    GameObject& picture =
        ui::image(run.scene, p.layer, "papel_" + key, {0, 0}, kPaper, media::paperPicture()).gameObject();
    centre(picture, {0, 0});
    picture.setActive(false);
    Text& label = ui::label(run.scene, p.layer, "text_" + key, {0, 0}, {400, 440},
                            ui::words(Language::English, at.words), 30, kInk);
    centre(label.gameObject(), {0, 50});
    Words& words = label.gameObject().addComponent<Words>();
    words.variables = run.vars;
    label.gameObject().setActive(false);

    const kit::CaptionedButton closeButton =
        kit::captionedButton(run.scene, p.layer, at.close, {0, 0}, {260, 70}, {0.1f, 0.1f, 0.1f, 0.85f},
                             {at.close + "Text", ui::words(Language::English, at.closeCaption), 28});
    centre(closeButton.object(), {0, -kPaper.y * 0.5f + 60});
    closeButton.object().setActive(false);
    run.rig.actionButtons->closers.emplace_back(closeButton.button);  // gamepad B closes the paper
    Close& close = kit::press<Close>(closeButton.button, &Close::CloseNote);
    close.button_text = Ref<Text>(closeButton.caption);

    Read& read = actionButton<Read>(run, at.read, Run::Slot::Note, &Read::ReadNote);
    read.button_text->text = ui::words(Language::English, at.readCaption);
    alongRightEdge(read.gameObject());
    kit::highlightOffer(run.scene, run.house.prop(key),
                        {.use = read.gameObject().template getComponent<Button>()});
    read.button_note_close = Ref<GameObject>(closeButton.object());
    for (PaperButton* b : {static_cast<PaperButton*>(&read), static_cast<PaperButton*>(&close)}) {
        b->bloqueo_pantalla = p.blocker;
        b->note_text = Ref<GameObject>(label.gameObject());
        b->note_img = Ref<GameObject>(picture);
        b->sound_note = p.sound;
        b->language = run.vars;
    }
    volume(run, at.prompt, promptFeet(run, key, at.room), {1.6f, 2.0f, 1.6f})
        .addComponent<TriggerNote>()
        .button = Ref<GameObject>(read.gameObject());
    return words;
}

template <class Note>
void note(Run& run, Papers& p, const std::string& room, TextId hint) {
    const std::string Room = capitalized(room);
    paper<Note, ButtonNote, ButtonNoteClose>(
        run, p,
        {"nota_" + room, room, "ButtonNote" + Room, "ButtonNoteClose" + Room, "TriggerNote" + Room, hint,
         TextId::ReadNote, TextId::CloseNote})
        .note_loader = p.loader;
}

}  // namespace

void dressNotes(Run& run) {
    Papers p = papers(run);
    note<Note1>(run, p, "dormitorio", TextId::Hint1);
    note<NoteTrastero>(run, p, "trastero", TextId::Hint2);
    note<NoteBanio>(run, p, "banio", TextId::Hint3);
    note<NoteCocina>(run, p, "cocina", TextId::Hint4);
    note<NoteDesvan>(run, p, "desvan", TextId::Hint5);
    paper<TextDiaryS, ButtonReadDiary, ButtonCloseDiary>(
        run, p,
        {"diario", "dormitorio", "ButtonReadDiary", "ButtonCloseDiary", "TriggerDiario",
         TextId::SurvivalDiary, TextId::ReadDiary, TextId::CloseDiary});
}

}  // namespace nw::survival_run
