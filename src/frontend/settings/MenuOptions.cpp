/*
 * Fills the button labels once at start, falling back to English where a text has no translation,
 * then polls the loading screen to show or hide the button group.
 */
#include "frontend/settings/MenuOptions.hpp"

#include "engine/Engine.hpp"
#include "text/Texts.hpp"

namespace nw {

void MenuOptions::start() {
    for (auto& [label, id] : captions)
        if (label)
            label->text = std::string(localized(language->languageCode(), static_cast<TextId>(id))
                                          .value_or(textIn(Language::English, static_cast<TextId>(id))));
}

void MenuOptions::update() {
    const bool shown = !(loadingScreen && loadingScreen->activeInHierarchy());
    // Compared first, so setActive runs only when the state really changes.
    if (buttons->activeSelf() != shown) buttons->setActive(shown);
}

void MenuOptions::OpenSettings() {
    settings->setActive(true);
}

void MenuOptions::Quit() {
    engine().requestQuit();
}

}  // namespace nw
