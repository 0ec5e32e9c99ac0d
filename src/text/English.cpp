// Every English sentence and caption of the game. Wording fixes and new texts happen here only.
#include "text/Texts.hpp"

namespace nw::texts {

namespace {
constexpr Entry kEnglish[] = {
    // --- interaction: door and action captions
    {TextId::OpenDoor, "Open door"},

    // --- fading messages

    // --- story mode

    // --- survival mode
    {TextId::TakeKey, "Take key"},
    {TextId::TakeFlashlight, "Take"},
    {TextId::SurvivalTitle, "SURVIVAL"},
    {TextId::SelectGameMode, "SELECT GAME MODE:"},
    {TextId::Explore, "EXPLORE"},
    {TextId::Difficult, "DIFFICULT"},
    {TextId::ExploreDescription, "Ana is not at home, you can \n explore the house without risk."},
    {TextId::NormalDescription, "Ana appears sometimes and \n you have enough time to react."},
    {TextId::DifficultDescription, "Ana always appears and you \n have little time to react."},
    {TextId::SelectMap, "SELECT MAP:"},
    {TextId::ComingSoon, "COMING SOON"},
    {TextId::Objective, "Objective: Find the main door key and leave the house."},
    {TextId::Recommendations, "RECOMMENDATIONS:"},
    {TextId::RecommendStoryFirst, "1. Complete story mode."},
    {TextId::RecommendHeadphones, "2. Use headphones."},
    {TextId::RecommendNight, "3. Play at night."},
    {TextId::SurvivalPlay, "PLAY"},
    {TextId::SurvivalMenu, "MENU"},
    {TextId::SurvivalLoading, "LOADING..."},
    {TextId::SurvivalNormal, "NORMAL"},
    {TextId::SurvivalMapHouse, "HOUSE"},

    // --- front end
    {TextId::MenuStoryMode, "STORY MODE"},
    {TextId::MenuSurvival, "SURVIVAL"},
    {TextId::MenuMore, "MORE"},
    {TextId::MenuNewGame, "NEW GAME"},
    {TextId::MenuContinue, "CONTINUE"},
    {TextId::MenuBack, "BACK"},
    {TextId::MenuProgressLost, "ARE YOU SURE? YOUR PROGRESS WILL BE LOST"},
    {TextId::MenuYes, "YES"},
    {TextId::MenuLoading, "LOADING..."},
    {TextId::MoreLanguage, "LANGUAGE"},
    // 14 characters in both languages, so the social icons after it line up.
    {TextId::MoreFollow, "FOLLOW        "},
    {TextId::MoreSure, "ARE YOU SURE?"},
    {TextId::MoreYes, "YES"},
    {TextId::MoreGames, "MORE GAMES"},
    {TextId::MoreRate, "RATE"},
    {TextId::MenuNo, "NO"},
    {TextId::MoreNo, "NO"},
};
}  // namespace

std::span<const Entry> english() {
    return kEnglish;
}

}  // namespace nw::texts
