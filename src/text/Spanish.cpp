// Every Spanish sentence and caption of the game. Wording fixes and new texts happen here only.
#include "text/Texts.hpp"

namespace nw::texts {

namespace {
// Row order carries no meaning, because textIn looks words up by id: SettingsAuto stands before
// the sound captions here and after them in TextId, and both still resolve. An id left out
// compiles and comes back as empty words, and an id given twice keeps its later row. Words are
// handed out exactly as typed, so the " \n " breaks in the mode descriptions and the space closing
// "Tiempo jugado: " belong to the text. Equal words under two ids, such as "Arreglar" for FixCable
// and Fix, are separate rows: changing one leaves the other as it was. TextId::Count must not get
// a row, since indexing it throws.
constexpr Entry kSpanish[] = {
    // --- interaction: door and action captions
    {TextId::OpenDoor, "Abrir puerta"},

    // --- fading messages
    {TextId::FixTheCable, "Tengo que arreglar el cable."},
    {TextId::AtticDoorLocked, "La puerta del desván está cerrada, tengo que encontrar la llave."},
    {TextId::MainDoorLockedGetOut,
     "La puerta principal está cerrada, tengo que encontrar la llave y salir de aquí."},
    {TextId::SalonDoorLocked, "La puerta del salón está cerrada, tengo que encontrar la llave."},
    {TextId::BasementDoorLockedFindKey, "La puerta del sótano está cerrada, tengo que encontrar la llave."},
    {TextId::StorageDoorLocked, "La puerta del trastero está cerrada, tengo que encontrar la llave."},
    {TextId::Continue, "¿CONTINUAR?"},
    {TextId::YouDied, "HAS MUERTO"},
    {TextId::DiaryGuides, "El diario te guiará a través de la historia"},
    {TextId::Headache, "Qué dolor de cabeza..."},
    {TextId::NotesWithHints, "Puedes encontrar notas con pistas en la casa."},
    {TextId::FlashlightUpstairs, "Creo que la linterna está arriba."},
    {TextId::MainDoorKey, "La llave de la puerta principal."},
    {TextId::BasementKey, "La llave del sótano."},
    {TextId::StorageRoomKey, "La llave del trastero."},
    {TextId::SalonKey, "La llave del salón."},
    {TextId::AtticKey, "La llave del desván."},
    {TextId::ThirstyGoToKitchen, "Tengo mucha sed, iré a la cocina a por un vaso de agua."},
    {TextId::BackToBed, "A cama."},
    {TextId::TooDarkToGoDown, "Está demasiado oscuro para bajar, necesito una linterna."},
    {TextId::SleepyBackToBed, "Qué sueño, volveré a la cama."},
    {TextId::YouSurvived, "HAS SOBREVIVIDO"},
    {TextId::NotAgain, "Otra vez no..."},
    {TextId::HaveToGetOut, "Tengo que salir de aquí."},
    {TextId::BasementDoorLocked, "La puerta del sótano está cerrada con llave"},
    {TextId::Locked, "Está cerrada con llave."},
    {TextId::WhoIsCalling, "¿A quién se le ocurre llamar a estas horas?"},
    {TextId::KeyLeftInLivingRoom, "Está cerrada, recuerdo haber dejado la llave en el salón."},

    // --- story mode
    {TextId::ReadDiary, "Leer diario"},
    {TextId::CloseDiary, "Cerrar diario"},
    {TextId::TakePill, "Tomar pastilla"},
    {TextId::DrinkWater, "Beber agua"},
    {TextId::TakeKey, "Coger llave"},
    {TextId::FixCable, "Arreglar"},
    {TextId::Fix, "Arreglar"},
    {TextId::AnswerPhone, "Contestar"},
    {TextId::Sleep, "Dormir"},
    {TextId::ExitStory, "SALIR"},
    {TextId::MoveCamera, "Mover cámara"},
    {TextId::TerribleHeadache, "Qué dolor de cabeza..."},
    {TextId::TakeMyPills, "Debería tomarme mis pastillas."},
    {TextId::WhatWasThat, "¿Qué fue eso?"},
    {TextId::VeryThirsty, "Qué sed tengo..."},
    {TextId::No, "No..."},
    {TextId::CableLooseAgain,
     "Ya está otra vez el cable suelto. ¡Tengo que subir al trastero y arreglarlo ya!"},
    // the basement call
    {TextId::CallCableLooseBasement, "Ya está otra vez el cable suelto, tengo que..."},
    {TextId::CallGoDownToBasement, "bajar al sótano y arreglarlo ya!"},
    // the last night's note and the end screen
    {TextId::LeaveNote, "Dejar nota"},
    {TextId::ThanksForPlaying, "GRACIAS POR JUGAR"},

    // --- survival mode
    {TextId::TakeFlashlight, "Coger"},
    {TextId::SurvivalTitle, "SUPERVIVENCIA"},
    {TextId::SelectGameMode, "MODO DE JUEGO:"},
    {TextId::Explore, "EXPLORAR"},
    {TextId::Difficult, "DIFÍCIL"},
    {TextId::ExploreDescription, "Ana no está en casa, \n puedes explorar sin riesgo."},
    {TextId::NormalDescription,
     "Ana aparece de vez en cuando y \n tienes tiempo suficiente para reaccionar."},
    {TextId::DifficultDescription, "Ana siempre aparece y tienes \n poco tiempo para reaccionar."},
    {TextId::SelectMap, "SELECCIONA MAPA:"},
    {TextId::ComingSoon, "PRÓXIMAMENTE"},
    {TextId::Objective, "Objetivo: Encontrar la llave principal y salir de la casa."},
    {TextId::Recommendations, "RECOMENDACIONES:"},
    {TextId::RecommendStoryFirst, "1. Completar el modo historia."},
    {TextId::RecommendHeadphones, "2. Usar auriculares."},
    {TextId::RecommendNight, "3. Juega por la noche."},
    {TextId::SurvivalPlay, "JUGAR"},
    {TextId::SurvivalMenu, "MENÚ"},
    {TextId::SurvivalLoading, "CARGANDO..."},
    // survival notes and the menu's hints; a note shows exactly its hint
    {TextId::ReadNote, "Leer nota"},
    {TextId::CloseNote, "Cerrar nota"},
    {TextId::SurvivalDiary,
     "Estoy atrapado en esta casa. Tengo que encontrar la llave de la puerta principal y salir de aquí."},
    {TextId::HintsHeading, "Pistas:"},
    {TextId::HintNotFound, "Pista no encontrada."},
    {TextId::Hint1, "1. Si Ana está sentada, acercarse a ella es mejor que nada."},
    {TextId::Hint2, "2. Si Ana está levantada, al acercarte a ella tu vida estará acabada."},
    {TextId::Hint3, "3. Si te duele la cabeza rápido una pastilla debes tomar, sino acabarás por desmayar."},
    {TextId::Hint4, "4. La linterna para iluminar en el trastero, en la cocina o en el baño puede estar."},
    {TextId::Hint5, "5. Si el teléfono no deja de sonar, rápido has de contestar."},
    {TextId::SurvivalNormal, "NORMAL"},
    {TextId::SurvivalMapHouse, "HOUSE"},
    // survival events, death and the defeat screen's buttons
    {TextId::SurvivalTakePill, "Tomar pastilla"},
    {TextId::SurvivalAnswer, "Contestar"},
    {TextId::DefeatYes, "SÍ"},
    {TextId::DefeatNo, "NO"},
    {TextId::PlayAgain, "JUGAR DE NUEVO"},
    {TextId::ExitRun, "SALIR"},

    // --- survival victory and records screen
    {TextId::TimePlayed, "Tiempo jugado: "},
    {TextId::BestTime, "Mejor tiempo: "},
    {TextId::RecordsMap1, "MAPA 1:"},
    {TextId::RecordsMap2, "MAPA 2:"},
    {TextId::RecordsBack, "VOLVER"},

    // --- front end
    {TextId::MenuStoryMode, "MODO HISTORIA"},
    {TextId::MenuSurvival, "SUPERVIVENCIA"},
    {TextId::MenuMore, "MÁS"},
    {TextId::MenuNewGame, "NUEVA PARTIDA"},
    {TextId::MenuContinue, "CONTINUAR"},
    {TextId::MenuBack, "VOLVER"},
    {TextId::MenuProgressLost, "¿SEGURO? PERDERÁS TU PROGRESO"},
    {TextId::MenuYes, "SÍ"},
    {TextId::MenuLoading, "CARGANDO..."},
    {TextId::MoreLanguage, "IDIOMA"},
    // 14 characters in both languages, so the social icons after it line up.
    {TextId::MoreFollow, "SIGUE A       "},
    {TextId::MoreSure, "¿ESTÁS SEGURO?"},
    {TextId::MoreYes, "SÍ"},
    {TextId::MoreGames, "MÁS JUEGOS"},
    {TextId::MoreRate, "VALORAR"},
    {TextId::MenuNo, "NO"},
    {TextId::MoreNo, "NO"},

    // --- the notice of a save that could not be read (language choice)
    {TextId::LanguageOldSaveUnreadable,
     "No se pudo leer tu progreso anterior. El archivo antiguo se guardó como:"},
    // --- pause, settings, controls and captions for sounds
    {TextId::PauseTitle, "PAUSA"},
    {TextId::PauseResume, "CONTINUAR"},
    {TextId::PauseSettings, "AJUSTES"},
    {TextId::PauseLeave, "SALIR AL MENÚ"},
    {TextId::MenuQuit, "SALIR"},
    {TextId::MenuSettings, "AJUSTES"},
    {TextId::SettingsTitle, "AJUSTES"},
    {TextId::SettingsMasterVolume, "Volumen general"},
    {TextId::SettingsEffectsVolume, "Volumen de efectos"},
    {TextId::SettingsLookSensitivity, "Sensibilidad de la vista"},
    {TextId::SettingsInvertLook, "Invertir vista vertical"},
    {TextId::SettingsBrightness, "Brillo"},
    {TextId::SettingsCaptions, "Subtítulos de sonidos"},
    {TextId::SettingsFullscreen, "Pantalla completa"},
    {TextId::SettingsMouseLook, "Mirar con el ratón (capturado)"},
    {TextId::SettingsMoveKeys, "Teclas para caminar"},
    {TextId::SettingsPressAKey, "Pulsa una tecla..."},
    {TextId::SettingsOn, "SÍ"},
    {TextId::SettingsOff, "NO"},
    {TextId::SettingsBack, "VOLVER"},
    {TextId::SettingsBrightnessHint, "Súbelo hasta que se vean todos los cuadros"},
    {TextId::SettingsAuto, "AUTO"},  // the 3D resolution the screen's size chose, before a percentage
    {TextId::SettingsRenderScale, "Resolución 3D"},  // the 3D view's resolution setting
    {TextId::LookPadHint, "Arrastra aquí para mirar"},
    {TextId::CaptionPhoneRinging, "[teléfono sonando]"},
    {TextId::CaptionDoorSlam, "[un portazo]"},
    {TextId::CaptionScream, "[un grito]"},
    {TextId::CaptionFootsteps, "[pasos]"},
    {TextId::CaptionClock, "[el reloj da la hora]"},
    {TextId::CaptionDoorCreak, "[una puerta cruje al abrirse]"},
    {TextId::CaptionLockedRattle, "[un picaporte cerrado]"},
    {TextId::CaptionHeartbeat, "[un latido lento]"},
    {TextId::CaptionGlassBreak, "[se rompe un cristal]"},
    {TextId::CaptionKnock, "[golpes en una puerta]"},
    {TextId::CaptionRunningSteps, "[alguien corre arriba]"},
    // --- screen shape
    {TextId::TurnSideways, "Gira el teléfono para ver más"},
};
}  // namespace

// The only way to the table from outside, as the array itself is local to this source file. The
// span is a view and copies nothing; it stays valid for the whole run because the array has static
// storage and its words point at string literals. The array is a compile-time constant, so it is
// complete even if this is called while other static objects are still being set up. textIn reads
// the rows once, on its first call for either language, and answers from its own index after that.
std::span<const Entry> spanish() {
    // The span takes its length from the array's type, and the array's length comes from its rows.
    // A new row is therefore included without a count to update here or in the table. Every row is
    // passed on as it stands: gaps and duplicates are not looked for at this point, and they take
    // effect only when indexed places the words by id.
    return kSpanish;
}

}  // namespace nw::texts
