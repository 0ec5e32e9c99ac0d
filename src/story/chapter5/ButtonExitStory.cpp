#include "story/chapter5/ButtonExitStory.hpp"

#include "engine/Engine.hpp"
#include "interaction/LocalizedCaption.hpp"
#include "story/chapter5/StoryInterstitialHandler.hpp"

namespace nw {

void ButtonExitStory::awake() {
    language = variables->languageCode();
    writeCaption(*button_text, language, TextId::ExitStory);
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
