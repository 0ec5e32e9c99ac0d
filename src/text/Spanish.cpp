// Every Spanish sentence and caption of the game. Wording fixes and new texts happen here only.
#include "text/Texts.hpp"

namespace nw::texts {

namespace {
constexpr Entry kSpanish[] = {
    // --- interaction: door and action captions
    {TextId::OpenDoor, "Abrir puerta"},

    // --- fading messages

    // --- story mode

    // --- survival mode
    {TextId::TakeKey, "Coger llave"},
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
    {TextId::SurvivalNormal, "NORMAL"},
    {TextId::SurvivalMapHouse, "HOUSE"},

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
};
}  // namespace

std::span<const Entry> spanish() {
    return kSpanish;
}

}  // namespace nw::texts
