// Chapter 5 in miniature: the two keys and the two locked doors, the note, the one-shot volumes, the
// message on the player, and the end screen's final picture.
#include <gtest/gtest.h>

#include <utility>

#include "engine/Animator.hpp"
#include "story/StoryFixture.hpp"
#include "story/chapter5/ButtonNota.hpp"
#include "story/chapter5/ButtonNotaClose.hpp"
#include "story/chapter5/Button_llave_1.hpp"
#include "story/chapter5/Button_llave_2.hpp"
#include "story/chapter5/End_screen.hpp"
#include "story/chapter5/KeyPrompt.hpp"
#include "story/chapter5/Nota.hpp"
#include "story/chapter5/Ruido.hpp"
#include "story/chapter5/Text_Final.hpp"
#include "story/chapter5/TriggerNota.hpp"
#include "story/chapter5/Trigger_text_3.hpp"
#include "story/chapter5/playerCreateText2.hpp"
#include "story/doors/Boton_puerta_principal.hpp"
#include "story/doors/ButtonSotanoPuerta.hpp"

namespace nw {
namespace {

// A sprite that is nothing but its name, which is all the tests compare. The const pointer lets
// several images share it unchanged.
std::shared_ptr<const Sprite> picture(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->caption = name;
    return s;
}

class Chapter5Test : public test::StoryFixture {
protected:
    // The object must have an Image with a sprite set, since neither is checked. The returned
    // pointer belongs to the sprite's name, so it is for immediate comparison and not for keeping.
    static const char* spriteOf(const Ref<GameObject>& o) {
        return o->getComponent<Image>()->sprite->name.c_str();
    }
};

// --- the keys and their doors

struct KeyAndDoor {
    // One key with the door it belongs to. keyVolume offers keyButton, which takes the key;
    // doorObject is at once the volume to walk into and the door that swings.
    Ref<GameObject> keyVolume, keyButton, key, doorObject, lockedText;
    Ref<Text> caption;
};

class Chapter5KeysTest : public Chapter5Test {
protected:
    // The two pairs are wired alike but must stay independent: each key sets its own flag in vars,
    // and each door answers to its own key.
    KeyAndDoor basement, mainDoor;
    Ref<GameObject> basementKeyText;
    Ref<Button_llave_1> takeBasement;
    Ref<Button_llave_2> takeMain;
    Ref<ButtonSotanoPuerta> openBasement;
    Ref<Boton_puerta_principal> openMain;

    // Both key buttons have the same field names, so one template wires either. Prompt is the
    // component on the volume and KeyButtonT the one on the button. The result is returned so that
    // the caller can set what is peculiar to one key.
    template <class Prompt, class KeyButtonT>
    KeyButtonT& key(KeyAndDoor& k, const char* name) {
        k.keyButton = object(std::string("Button_") + name, false);
        KeyButtonT& b = k.keyButton->addComponent<KeyButtonT>();
        b.button_text = k.caption = label(std::string(name) + " caption");
        b.language = vars;
        b.llave = k.key = object(name);
        b.musicSource = sound(std::string(name) + " sound");
        k.keyVolume = volume(std::string("prompt ") + name);
        k.keyVolume->addComponent<Prompt>().button_coger_llave = k.keyButton;
        return b;
    }
    template <class Prompt, class DoorButtonT>
    DoorButtonT& door(KeyAndDoor& k, const char* name) {
        // The Animator and the prompt share this volume, so walking up to the door offers the
        // button that opens that same door.
        k.doorObject = volume(name);
        k.doorObject->addComponent<Animator>();
        DoorButtonT& b = object(std::string(name) + " button", false).addComponent<DoorButtonT>();
        b.button_text = label(std::string(name) + " caption");
        b.door = k.doorObject;
        b.language = vars;
        b.musicSource = sound(std::string(name) + " creak");
        b.musicSource2 = sound(std::string(name) + " rattle");
        b.text = k.lockedText = object(std::string(name) + " locked", false);
        auto& prompt = k.doorObject->addComponent<Prompt>();
        prompt.button = b.gameObject();
        prompt.text_trastero = k.lockedText;
        return b;
    }

    void night(int language) {
        chapter(language, [&](Scene&) {
            takeBasement = key<LLave_1, Button_llave_1>(basement, "llave_1");
            // Only the basement key is given a message to show. The main-door button gets none.
            takeBasement->text_llave = basementKeyText = object("TextLlaveSotano", false);
            takeMain = key<Llave_2, Button_llave_2>(mainDoor, "llave_2");
            openBasement = door<PuertaSotanoAbandonado, ButtonSotanoPuerta>(basement, "sotano_abandonado");
            openMain = door<PuertaPrincipal, Boton_puerta_principal>(mainDoor, "principal");
        });
        frames(1);
    }

    // Reads the flag that asks the animator to open, not the pose the door has reached, so no time
    // needs to pass before the check.
    static bool opened(const KeyAndDoor& k) {
        return k.doorObject->getComponent<Animator>()->getBool("open");
    }
    // Tries the door as a player would: the prompt, then the button; the locked message goes again.
    template <class DoorButtonT>
    void tryDoor(const KeyAndDoor& k, Ref<DoorButtonT>& button) {
        enter(*k.doorObject);
        // The button may be destroyed or not on offer. The Ref is tested first because an empty
        // one must not be followed.
        if (button && button->gameObject().activeSelf()) button->OpenDoor();
        frames(1);
        leave();
        // Hides the locked message by hand, so the next try starts from the same state as the
        // first.
        if (k.lockedText) k.lockedText->setActive(false);
    }
    // The flag picks the button because the two handles have different types. It has to agree with
    // k: a mismatch would walk up to one key and take the other.
    void take(const KeyAndDoor& k, bool basementKey) {
        enter(*k.keyVolume);
        ASSERT_TRUE(k.keyButton->activeSelf());
        if (basementKey)
            takeBasement->TakeKey();
        else
            takeMain->TakeKey();
        frames(1);
        leave();
    }
};

TEST_F(Chapter5KeysTest, EitherKeyFirstOpensOnlyItsOwnDoor) {
    for (bool basementFirst : {true, false}) {
        SCOPED_TRACE(basementFirst ? "basement key first" : "main-door key first");
        night(0);
        // Both doors are tried before either key is taken. This shows that they start locked, and
        // that a failed try does not keep a door from opening later.
        tryDoor(basement, openBasement);
        tryDoor(mainDoor, openMain);
        EXPECT_FALSE(opened(basement) || opened(mainDoor));

        KeyAndDoor& first = basementFirst ? basement : mainDoor;
        KeyAndDoor& second = basementFirst ? mainDoor : basement;
        take(first, basementFirst);
        EXPECT_EQ(vars->llave_sotano, basementFirst ? 1 : 0);
        EXPECT_EQ(vars->llave_principal, basementFirst ? 0 : 1);
        // Both doors are tried again after a single key. With the basement key first, the basement
        // must read open and the main door still shut; in the second pass it is the reverse.
        tryDoor(basement, openBasement);
        tryDoor(mainDoor, openMain);
        EXPECT_EQ(opened(basement), basementFirst);
        EXPECT_EQ(opened(mainDoor), !basementFirst);

        take(second, !basementFirst);
        // The first door is already open and is tried once more, so this also shows that another
        // try does not shut it.
        tryDoor(basement, openBasement);
        tryDoor(mainDoor, openMain);
        EXPECT_TRUE(opened(basement) && opened(mainDoor));
        EXPECT_EQ(vars->llave_sotano + vars->llave_principal, 2);
    }
}

TEST_F(Chapter5KeysTest, TakingAKeyRemovesItAndItsButtonAndOnlyTheBasementKeySaysSo) {
    night(1);
    for (const KeyAndDoor* k : {&basement, &mainDoor}) {  // captioned once shown
        enter(*k->keyVolume);
        EXPECT_EQ(k->caption->text, "Coger llave");
        leave();
    }
    // The main-door key goes first, while the basement message is still hidden. Taken the other
    // way round, the message would already be showing and its absence could not be checked.
    take(mainDoor, false);
    EXPECT_FALSE(mainDoor.key || mainDoor.keyButton);
    EXPECT_FALSE(basementKeyText->activeSelf());
    // The prompt has nothing left to show: walking in again is quiet.
    const std::size_t lines = engine.log().lines().size();
    enter(*mainDoor.keyVolume);
    leave();
    // An equal number of log lines means that the prompt, whose button is gone, wrote nothing when
    // it was entered.
    EXPECT_EQ(engine.log().lines().size(), lines);

    take(basement, true);
    EXPECT_FALSE(basement.key || basement.keyButton);
    EXPECT_TRUE(basementKeyText->activeSelf());
}

// --- the note

class Chapter5NoteTest : public Chapter5Test {
protected:
    // The volume offers the read button. Reading turns on the paper, the movement block and the
    // leave button, and turns the volume's collider off; leaving puts all of that back.
    Ref<GameObject> noteVolume, paper, words, readButton, leaveButton, block;
    Ref<ButtonNota> read;
    Ref<ButtonNotaClose> leaveNote;
    Ref<Text> readCaption, leaveCaption;

    void night(int language) {
        chapter(language, [&](Scene&) {
            paper = object("nota_papel", false);
            // The picture is a child of the paper, so it first shows when the paper does, and that
            // is when Nota picks the sprite for the language.
            words = scene->createObject("nota_1", paper.get());
            words->addComponent<Image>().sprite = picture("scene note");
            auto& n = words->addComponent<Nota>();
            n.nota_1_eng = picture("nota_1_eng");
            n.nota_1_esp = picture("nota_1_esp");
            n.language = vars;
            block = object("movementBlock", false);
            noteVolume = volume("nota");
            readButton = object("ButtonNota", false);
            leaveButton = object("ButtonNotaClose", false);
            read = readButton->addComponent<ButtonNota>();
            leaveNote = leaveButton->addComponent<ButtonNotaClose>();
            read->button_text = readCaption = label("read caption");
            leaveNote->button_text = leaveCaption = label("leave caption");
            AudioSource& sheet = sound("paper");
            // The two buttons differ in type but share the NoteButton fields. The casts to that
            // base give the list a single pointer type, so one loop can wire both.
            for (NoteButton* b :
                 {static_cast<NoteButton*>(read.get()), static_cast<NoteButton*>(leaveNote.get())}) {
                b->variables = vars;
                b->nota = paper;
                b->movementBlock = block;
                b->obj_nota = noteVolume;
                b->musicSource = sheet;
            }
            read->button_close_nota = leaveButton;
            noteVolume->addComponent<TriggerNota>().button_abrir_nota = readButton;
        });
        frames(1);
    }
};

TEST_F(Chapter5NoteTest, TheNoteShowsThePictureOfTheLanguageChosenTheFirstTimeItShows) {
    // Languages 0 and 1 have a picture each. Language 7 has none, so the note must keep the sprite
    // that the scene gave it.
    for (auto [language, shown] :
         {std::pair{0, "nota_1_eng"}, std::pair{1, "nota_1_esp"}, std::pair{7, "scene note"}}) {
        SCOPED_TRACE(language);
        night(language);
        EXPECT_STREQ(spriteOf(words), "scene note");  // nothing chosen before the note is read
        enter(*noteVolume);
        ASSERT_TRUE(readButton->activeSelf());
        read->LeerNota();
        frames(2);
        EXPECT_TRUE(paper->activeSelf());
        EXPECT_STREQ(spriteOf(words), shown);
    }
}

TEST_F(Chapter5NoteTest, ReadingHoldsThePlayerAndLeavingOffersTheNoteAgainWithThePlayerStillThere) {
    night(1);
    enter(*noteVolume);
    ASSERT_TRUE(readButton->activeSelf());
    EXPECT_EQ(readCaption->text, "Leer nota");
    read->LeerNota();
    frames(3);
    EXPECT_EQ(leaveCaption->text, "Dejar nota");
    EXPECT_FALSE(readButton->activeSelf());
    EXPECT_TRUE(leaveButton->activeSelf() && block->activeSelf() && paper->activeSelf());
    // Turning the collider off is what makes the return work: when it comes back on around a
    // player who has not moved, that counts as a new entry and offers the note again.
    EXPECT_FALSE(noteVolume->getComponent<Collider>()->enabled());

    leaveNote->DejarNota();
    frames(3);
    EXPECT_FALSE(leaveButton->activeSelf() || block->activeSelf() || paper->activeSelf());
    EXPECT_TRUE(readButton->activeSelf());  // the volume came back on around the player
    // The player's first move since the note was opened. The button going away shows that the
    // volume, once back on, notices the player leaving too.
    leave();
    EXPECT_FALSE(readButton->activeSelf());
}

// --- the volumes that act once, and the message on the player

TEST_F(Chapter5Test, TheWayOutMessageAndTheNoiseActOnlyTheFirstTime) {
    Ref<GameObject> text3Volume, text3, noiseVolume;
    Ref<AudioSource> noise;
    chapter(0, [&](Scene&) {
        text3Volume = volume("Trigger_text_3");
        text3Volume->addComponent<Trigger_text_3>().text_3 = text3 = object("Text_3", false);
        noiseVolume = volume("Ruido");
        noise = sound("noise");
        noise->clip = clip(1.0f);
        noiseVolume->addComponent<Ruido>().musicSource = noise;
    });
    // Copied now because each volume is destroyed by its first visit and cannot be asked for its
    // position afterwards.
    const glm::vec3 text3At = text3Volume->transform().position(),
                    noiseAt = noiseVolume->transform().position();
    enter(*text3Volume);
    EXPECT_TRUE(text3->activeSelf());
    EXPECT_FALSE(text3Volume);
    enter(*noiseVolume);
    EXPECT_TRUE(noise->isPlaying());
    EXPECT_FALSE(noiseVolume);

    // Back the same way, once the message is gone and the noise has died down.
    text3->setActive(false);
    runFor(1.5f);
    // The clip lasts 1 s and 1.5 s have passed, so the noise must be silent. Otherwise the last
    // check could not tell a second start from the end of the first.
    ASSERT_FALSE(noise->isPlaying());
    for (const glm::vec3 at : {text3At, noiseAt}) {
        // enter() needs a volume and none is left, so the player is put by hand one unit below
        // each old position and given a few frames there.
        player->transform().setPosition(at - glm::vec3(0, 1, 0));
        frames(3);
    }
    EXPECT_FALSE(text3->activeSelf());
    EXPECT_FALSE(noise->isPlaying());
}

TEST_F(Chapter5Test, NotAgainBeginsWhenThePlayerIsFirstHandedOver) {
    Ref<GameObject> text2;
    chapter(0, [&](Scene&) {
        // The player is switched off before the component is added, so the component has not yet
        // been active when the two frames below pass.
        player->setActive(false);
        player->addComponent<playerCreateText2>().text = text2 = object("Text_2", false);
    });
    frames(2);
    EXPECT_FALSE(text2->activeSelf());
    player->setActive(true);
    // No frame runs in between, so the message has to appear within the setActive call itself.
    EXPECT_TRUE(text2->activeSelf());
}

// --- the end screen's final picture

TEST_F(Chapter5Test, TheThanksAppearTwoSecondsAfterTheEndScreenAndStayAfterTheirComponentGoes) {
    // Language 3 has no thanks picture, so the scene's own picture must stay, both at two seconds
    // and after the component has gone.
    for (auto [language, thanks] :
         {std::pair{0, "thanks_english"}, std::pair{1, "gracias_spanish"}, std::pair{3, "scene picture"}}) {
        SCOPED_TRACE(language);
        Ref<GameObject> end, finalPicture;
        chapter(language, [&](Scene&) {
            end = object("End_screen", false);
            finalPicture = object("Text_Final", false);
            finalPicture->addComponent<Image>().sprite = picture("scene picture");
            auto& f = finalPicture->addComponent<Text_Final>();
            f.variables = vars;
            f.thanks_english = picture("thanks_english");
            f.gracias_spanish = picture("gracias_spanish");
            end->addComponent<End_screen>().text_final = finalPicture;
        });
        runFor(1.0f);
        EXPECT_FALSE(finalPicture->activeSelf());  // nothing before the end screen
        end->setActive(true);
        // The end screen turns the picture's object on at once. What comes two seconds later is
        // the change of sprite.
        EXPECT_TRUE(finalPicture->activeSelf());
        // Counted from the end screen: at 1.9 s the scene's picture still shows, at 2.05 s the
        // thanks have replaced it, and at 10.05 s Text_Final has removed itself while the object
        // and its sprite remain.
        runFor(1.9f);
        EXPECT_STREQ(spriteOf(finalPicture), "scene picture");
        runFor(0.15f);
        EXPECT_STREQ(spriteOf(finalPicture), thanks);
        runFor(8.0f);
        EXPECT_EQ(finalPicture->getComponent<Text_Final>(), nullptr);
        EXPECT_TRUE(finalPicture->activeSelf());
        EXPECT_STREQ(spriteOf(finalPicture), thanks);
    }
}

}  // namespace
}  // namespace nw
