#include "frontend/boot/IntroScript.hpp"

#include <ctime>

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"
#include "text/Language.hpp"

namespace nw {

namespace {
std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d-%H%M%S", &tm);
    return buf;
}
}  // namespace

void IntroScript::start() {
    timeLeft = kBootSeconds;
}

void IntroScript::update() {
    timeLeft -= deltaTime();
    if (timeLeft >= 0.0f || left_) return;
    left_ = true;  // the load happens at the end of this frame; ask once
    engine().loadScene(readableSave() ? "Menu" : "Language");
}

bool IntroScript::readableSave() {
    const GameSave save(engine().paths());
    if (!save.exists()) return false;
    try {
        const int language = save.readLanguage();
        (void)save.readChapter();  // its range is the loading screen's to judge, when it loads
        // Legal, but worth one line: every scene then keeps its own text.
        if (!languageOf(language))
            engine().log().write("save.txt: language " + std::to_string(language) +
                                 " is neither 0 (English) nor 1 (Spanish); the scenes keep their own text");
        return true;
    } catch (const SaveFileError& e) {
        // Kept aside rather than lost: the player starts over, and the language screen says where
        // the old file went.
        std::string kept;
        try {
            kept = save.keepAside(localStamp());
        } catch (const SaveFileError& moved) {
            engine().log().write(std::string("The save cannot be read (") + e.what() + "); " + moved.what());
            return false;
        }
        engine().log().write(std::string("The save cannot be read (") + e.what() + "); kept as " + kept +
                             ", starting as on a first launch");
        return false;
    }
}

}  // namespace nw
