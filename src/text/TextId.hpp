#pragma once
// Every sentence and caption a player reads, by name. The words are in one table per language
// (English.cpp, Spanish.cpp); a component or builder names the text, never spells it.
#include <cstddef>

namespace nw {

enum class TextId : std::size_t {
    // --- interaction: door and action captions
    OpenDoor,

    // --- fading messages (one row per message sentence)
    FixTheCable,
    AtticDoorLocked,
    MainDoorLockedGetOut,
    SalonDoorLocked,
    BasementDoorLockedFindKey,
    StorageDoorLocked,
    Continue,
    YouDied,
    DiaryGuides,
    Headache,
    NotesWithHints,
    FlashlightUpstairs,
    MainDoorKey,
    BasementKey,
    StorageRoomKey,
    SalonKey,
    AtticKey,
    ThirstyGoToKitchen,
    BackToBed,
    TooDarkToGoDown,
    SleepyBackToBed,
    YouSurvived,
    NotAgain,
    HaveToGetOut,
    BasementDoorLocked,
    Locked,
    WhoIsCalling,
    KeyLeftInLivingRoom,

    // --- story mode
    ReadDiary,
    CloseDiary,
    TakePill,
    DrinkWater,
    TakeKey,
    FixCable,
    Fix,
    AnswerPhone,
    Sleep,
    ExitStory,
    MoveCamera,
    TerribleHeadache,
    TakeMyPills,
    WhatWasThat,
    VeryThirsty,
    No,
    CableLooseAgain,
    // the basement call
    CallCableLooseBasement,
    CallGoDownToBasement,
    // the last night's note and the end screen
    LeaveNote,
    ThanksForPlaying,

    // --- survival mode
    TakeFlashlight,
    SurvivalTitle,
    SelectGameMode,
    Explore,
    Difficult,
    ExploreDescription,
    NormalDescription,
    DifficultDescription,
    SelectMap,
    ComingSoon,
    Objective,
    Recommendations,
    RecommendStoryFirst,
    RecommendHeadphones,
    RecommendNight,
    SurvivalPlay,
    SurvivalMenu,
    SurvivalLoading,
    // survival notes and the menu's hints
    ReadNote,
    CloseNote,
    SurvivalDiary,
    HintsHeading,
    HintNotFound,
    Hint1,
    Hint2,
    Hint3,
    Hint4,
    Hint5,
    // shown as they are in either language
    SurvivalNormal,
    SurvivalMapHouse,
    // survival events, death and the defeat screen's buttons
    SurvivalTakePill,
    SurvivalAnswer,
    DefeatYes,
    DefeatNo,
    PlayAgain,
    ExitRun,

    // --- survival victory and records screen
    TimePlayed,
    BestTime,
    RecordsMap1,
    RecordsMap2,
    RecordsBack,

    // --- front end
    MenuStoryMode,
    MenuSurvival,
    MenuMore,
    MenuNewGame,
    MenuContinue,
    MenuBack,
    MenuProgressLost,
    MenuYes,
    MenuLoading,
    MoreLanguage,
    MoreFollow,
    MoreSure,
    MoreYes,
    MoreGames,
    MoreRate,
    // shown as they are in either language
    MenuNo,
    MoreNo,

    // --- the notice of a save that could not be read (language choice)
    LanguageOldSaveUnreadable,
    // --- pause, settings, controls and captions for sounds
    PauseTitle,
    PauseResume,
    PauseSettings,
    PauseLeave,
    MenuQuit,
    MenuSettings,
    SettingsTitle,
    SettingsMasterVolume,
    SettingsEffectsVolume,
    SettingsLookSensitivity,
    SettingsInvertLook,
    SettingsBrightness,
    SettingsCaptions,
    SettingsFullscreen,
    SettingsMouseLook,
    SettingsMoveKeys,
    SettingsPressAKey,
    SettingsOn,
    SettingsOff,
    SettingsBack,
    SettingsBrightnessHint,
    LookPadHint,
    CaptionPhoneRinging,
    CaptionDoorSlam,
    CaptionScream,
    CaptionFootsteps,
    CaptionClock,
    CaptionDoorCreak,
    CaptionLockedRattle,
    CaptionHeartbeat,
    CaptionGlassBreak,
    CaptionKnock,
    CaptionRunningSteps,
    // The 3D view's resolution setting, and the word for the one the screen's size chose.
    SettingsRenderScale,
    SettingsAuto,

    // --- screen shape
    TurnSideways,

    Count
};

}  // namespace nw
