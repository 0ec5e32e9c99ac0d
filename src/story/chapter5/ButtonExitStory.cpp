#include "story/chapter5/ButtonExitStory.hpp"

#include "engine/Engine.hpp"
#include "story/chapter5/StoryInterstitialHandler.hpp"
#include "story/StoryText.hpp"

namespace nw {

void ButtonExitStory::awake() {
    language = variables->language;
    WriteByLanguage(*button_text, language, "EXIT", "SALIR");
}

void ButtonExitStory::start() {
    StoryInterstitialHandler& handler = StoryInterstitialHandler::shared();
    handler.attach(engine().log(), ads ? ads->sdkName() : std::string());
    if (ads)
        ads->setInterstitialHandler(
            [&handler](int code, const std::string& error) { handler.OnInterstitialEvent(code, error); });
}

void ButtonExitStory::ExitGame() {
    // The menu is requested first: nothing the ad request does can keep the player here.
    engine().loadScene("Menu");
    if (ads) ads->showInterstitial();
}

}  // namespace nw
