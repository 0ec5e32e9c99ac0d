/*
 * Searches the save folder for the newest save kept aside and, while no current save exists, shows
 * its path in both languages; otherwise it hides the label.
 */
#include "frontend/boot/UnreadableSaveNotice.hpp"

#include <filesystem>

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"
#include "text/Texts.hpp"

namespace nw {

std::string UnreadableSaveNotice::newestKeptSave(const std::string& folder) {
    // The names end in a sortable time stamp: the greatest name is the newest.
    const std::string prefix = std::string(GameSave::kName + 1) + ".corrupt-";
    // The iterator reports failures here instead of throwing: a missing folder ends the loop at
    // once and gives an empty result.
    std::error_code ec;
    std::string newest;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Searching back from position 0 can match only at the very start of the name.
        if (name.rfind(prefix, 0) == 0 && name > newest) newest = name;
    }
    return newest.empty() ? newest : (std::filesystem::path(folder) / newest).string();
}

void UnreadableSaveNotice::start() {
    const std::string kept = newestKeptSave(engine().paths().persistentData);
    if (kept.empty() || GameSave(engine().paths()).exists()) {
        label->gameObject().setActive(false);
        return;
    }
    label->text = std::string(textIn(Language::English, TextId::LanguageOldSaveUnreadable)) + "\n" +
                  std::string(textIn(Language::Spanish, TextId::LanguageOldSaveUnreadable)) + "\n" + kept;
    label->gameObject().setActive(true);
}

}  // namespace nw
