// Every English sentence and caption of the game. Wording fixes and new texts happen here only.
#include "text/Texts.hpp"

namespace nw::texts {

namespace {
// Each row pairs a TextId with the exact characters shown, so spaces and line breaks inside the
// quotes are part of the layout. TimePlayed and BestTime end in a space because TimerText appends
// the formatted time directly: "Time played: " and "01:23" give "Time played: 01:23", and without
// the space the two would run together. The three game mode descriptions carry their own \n where
// the line splits. The array takes its size from its rows, so a new sentence needs a row here and
// no count to update.
constexpr Entry kEnglish[] = {
    // --- interaction: door and action captions
    {TextId::OpenDoor, "Open door"},

    // --- fading messages
    {TextId::FixTheCable, "I have to fix the cable."},
    {TextId::AtticDoorLocked, "The attic door is locked, I have to find the key."},
    {TextId::MainDoorLockedGetOut, "The main door is locked, I have to find the key and get out of here."},
    {TextId::SalonDoorLocked, "The salon door is locked, I have to find the key."},
    {TextId::BasementDoorLockedFindKey, "The basement door is locked, I have to find the key."},
    {TextId::StorageDoorLocked, "The storage room door is locked, I have to find the key."},
    {TextId::Continue, "CONTINUE?"},
    {TextId::YouDied, "YOU DIED"},
    {TextId::DiaryGuides, "The diary will guide you through the story"},
    {TextId::Headache, "What a headache..."},
    {TextId::NotesWithHints, "You can find notes with hints in the house."},
    {TextId::FlashlightUpstairs, "I think the flashlight is upstairs."},
    {TextId::MainDoorKey, "The main door key."},
    {TextId::BasementKey, "The basement key."},
    {TextId::StorageRoomKey, "The storage room key."},
    {TextId::SalonKey, "The salon key."},
    {TextId::AtticKey, "The attic key."},
    {TextId::ThirstyGoToKitchen, "I'm very thirsty, I'll go to the kitchen for a glass of water."},
    {TextId::BackToBed, "Back to bed."},
    {TextId::TooDarkToGoDown, "It's too dark to go down, I need a flashlight."},
    {TextId::SleepyBackToBed, "I'm very sleepy, I'll go back to bed."},
    {TextId::YouSurvived, "YOU SURVIVED"},
    {TextId::NotAgain, "Not again..."},
    {TextId::HaveToGetOut, "I have to get out of here."},
    {TextId::BasementDoorLocked, "The basement door is locked"},
    {TextId::Locked, "It's locked."},
    {TextId::WhoIsCalling, "Who the hell is calling at this time?"},
    {TextId::KeyLeftInLivingRoom, "It's locked. I remember leaving the key in the living room."},

    // --- story mode
    {TextId::ReadDiary, "Read diary"},
    {TextId::CloseDiary, "Close diary"},
    {TextId::TakePill, "Take pill"},
    {TextId::DrinkWater, "Drink water"},
    {TextId::TakeKey, "Take key"},
    {TextId::FixCable, "Fix cable"},
    {TextId::Fix, "Fix"},
    {TextId::AnswerPhone, "Answer phone"},
    {TextId::Sleep, "Sleep"},
    {TextId::ExitStory, "EXIT"},
    {TextId::MoveCamera, "Move camera"},
    {TextId::TerribleHeadache, "What a terrible headache..."},
    {TextId::TakeMyPills, "I should take my pills."},
    {TextId::WhatWasThat, "What was that?"},
    {TextId::VeryThirsty, "I'm very thirsty..."},
    {TextId::No, "No..."},
    {TextId::CableLooseAgain,
     "The cable is loose again, I have to go up to the storage room and fix it now!"},
    // the basement call
    {TextId::CallCableLooseBasement, "The cable is loose again, I have to..."},
    {TextId::CallGoDownToBasement, "go down to the basement and fix it now!"},
    // the last night's note and the end screen
    {TextId::LeaveNote, "Leave note"},
    {TextId::ThanksForPlaying, "THANK YOU FOR PLAYING"},

    // --- survival mode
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
    // survival notes and the menu's hints; a note shows exactly its hint
    {TextId::ReadNote, "Read note"},
    {TextId::CloseNote, "Close note"},
    {TextId::SurvivalDiary,
     "I'm trapped in this house. I have to find the main door key and get out of here."},
    {TextId::HintsHeading, "Hints:"},
    {TextId::HintNotFound, "Hint not found."},
    {TextId::Hint1, "1. If Ana is sitting, get close to her."},
    {TextId::Hint2, "2. If Ana is standing, stay away from her."},
    {TextId::Hint3, "3. If you have a headache, take your pills."},
    {TextId::Hint4, "4. The flashlight might be in the kitchen, bathroom or storage room."},
    {TextId::Hint5, "5. If someone is calling, be quick and answer."},
    {TextId::SurvivalNormal, "NORMAL"},
    {TextId::SurvivalMapHouse, "HOUSE"},
    // survival events, death and the defeat screen's buttons
    {TextId::SurvivalTakePill, "Take pill"},
    {TextId::SurvivalAnswer, "Answer"},
    {TextId::DefeatYes, "YES"},
    {TextId::DefeatNo, "NO"},
    {TextId::PlayAgain, "PLAY AGAIN"},
    {TextId::ExitRun, "EXIT"},

    // --- survival victory and records screen
    {TextId::TimePlayed, "Time played: "},
    {TextId::BestTime, "Best time: "},
    {TextId::RecordsMap1, "MAP 1:"},
    {TextId::RecordsMap2, "MAP 2:"},
    {TextId::RecordsBack, "BACK"},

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

    // --- the notice of a save that could not be read (language choice)
    {TextId::LanguageOldSaveUnreadable, "Your earlier progress could not be read. The old file was kept as:"},
    // --- pause, settings, controls and captions for sounds
    {TextId::PauseTitle, "PAUSED"},
    {TextId::PauseResume, "RESUME"},
    {TextId::PauseSettings, "SETTINGS"},
    {TextId::PauseLeave, "LEAVE"},
    {TextId::MenuQuit, "QUIT"},
    {TextId::MenuSettings, "SETTINGS"},
    {TextId::SettingsTitle, "SETTINGS"},
    {TextId::SettingsMasterVolume, "Master volume"},
    {TextId::SettingsEffectsVolume, "Effects volume"},
    {TextId::SettingsLookSensitivity, "Look sensitivity"},
    {TextId::SettingsInvertLook, "Invert vertical look"},
    {TextId::SettingsBrightness, "Brightness"},
    {TextId::SettingsCaptions, "Captions for sounds"},
    {TextId::SettingsFullscreen, "Fullscreen"},
    {TextId::SettingsMouseLook, "Mouse look (captured)"},
    {TextId::SettingsMoveKeys, "Walking keys"},
    {TextId::SettingsPressAKey, "Press a key..."},
    {TextId::SettingsOn, "ON"},
    {TextId::SettingsOff, "OFF"},
    {TextId::SettingsBack, "BACK"},
    {TextId::SettingsBrightnessHint, "Raise it until every square is just visible"},
    {TextId::SettingsAuto, "AUTO"},  // the 3D resolution the screen's size chose, before a percentage
    {TextId::SettingsRenderScale, "3D resolution"},  // the 3D view's resolution setting
    {TextId::LookPadHint, "Drag here to look around"},
    {TextId::CaptionPhoneRinging, "[telephone ringing]"},
    {TextId::CaptionDoorSlam, "[a door slams]"},
    {TextId::CaptionScream, "[a scream]"},
    {TextId::CaptionFootsteps, "[footsteps]"},
    {TextId::CaptionClock, "[the clock strikes]"},
    {TextId::CaptionDoorCreak, "[a door creaks open]"},
    {TextId::CaptionLockedRattle, "[a locked handle rattles]"},
    {TextId::CaptionHeartbeat, "[a slow heartbeat]"},
    {TextId::CaptionGlassBreak, "[glass shatters]"},
    {TextId::CaptionKnock, "[heavy knocking]"},
    {TextId::CaptionRunningSteps, "[someone running upstairs]"},
    // --- screen shape
    {TextId::TurnSideways, "Turn your phone sideways for a wider view"},
};
}  // namespace

// Gives the rest of the program its view of the English table, which has internal linkage and
// cannot be named outside this source file. The view is read-only, and it stays valid for the
// whole run because the array has static storage. Since the table is constexpr, it is filled
// before any dynamic initialization, so a call made from another file's static initializer already
// sees every row. Several ids carry the same words, such as DefeatNo, MenuNo and MoreNo with "NO",
// so a row has to be found by its id and not by its text; each of those captions can then be
// reworded alone.
std::span<const Entry> english() {
    // The array converts to a span that holds a pointer and the row count, so no row is copied and
    // the length follows the table when rows are added or removed. Returning a span over a local
    // copy instead would leave the caller with a dangling view.
    return kEnglish;
}

}  // namespace nw::texts
