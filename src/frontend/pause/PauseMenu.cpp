#include "frontend/pause/PauseMenu.hpp"

#include "engine/Engine.hpp"
#include "text/Texts.hpp"

namespace nw {

bool PauseMenu::pauseKeyDown(const Input& in) {
    return in.keyDown("escape") || in.keyDown("pad_start") || in.keyDown("ac back");
}

bool PauseMenu::backKeyDown(const Input& in) {
    return pauseKeyDown(in) || in.keyDown("pad_b");
}

void PauseMenu::start() {
    screen->setActive(false);
    if (settings) settings->setActive(false);
}

void PauseMenu::update() {
    const Input& in = engine().input();
    if (!engine().paused()) {
        if (pauseKeyDown(in) || in.focusLost()) Pause();
        return;
    }
    if (settings && settings->activeInHierarchy()) return;  // the settings screen backs out by itself
    if (backKeyDown(in)) Resume();
}

void PauseMenu::Pause() {
    if (engine().paused()) return;
    engine().setPaused(true);
    // The language is the state holder's by now (it reads the save file on creation).
    for (auto& [label, id] : captions)
        if (label) label->text = std::string(localized(language->languageCode(), static_cast<TextId>(id))
                                                 .value_or(textIn(Language::English, static_cast<TextId>(id))));
    screen->setActive(true);
    if (settings) settings->setActive(false);
    if (pauseButton) pauseButton->setActive(false);
}

void PauseMenu::Resume() {
    if (settings) settings->setActive(false);
    screen->setActive(false);
    if (pauseButton) pauseButton->setActive(true);
    engine().setPaused(false);
}

void PauseMenu::OpenSettings() {
    if (settings) settings->setActive(true);
}

void PauseMenu::Leave() {
    engine().loadScene(leaveScene);  // the load unpauses; the chapter saves only what it always saves
}

void PauseMenu::Quit() {
    engine().requestQuit();
}

}  // namespace nw
