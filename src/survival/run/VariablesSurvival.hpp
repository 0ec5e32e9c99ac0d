#pragma once
// The survival run's state holder: language, difficulty, the run's flags and the keys held.
#include <cstdint>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "persistence/SaveFile.hpp"
#include "text/Language.hpp"

namespace nw {

class VariablesSurvival final : public Component, public LanguageSource {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;
    std::int32_t language = 0;
    std::int32_t headache = 0;
    std::int32_t llamada = 0;
    std::int32_t linterna = 0;
    std::int32_t sed = 0;
    std::int32_t llave_dormitorio = 0;
    std::int32_t llave_trastero = 0;
    std::int32_t llave_salon = 0;
    std::int32_t llave_sotano = 0;
    std::int32_t llave_principal = 0;
    std::int32_t llave_desvan = 0;
    std::int32_t adShown = 0;          // not reset at start-up
    std::int32_t gameMode = 0;         // 0 Explore, 1 Normal, 2 Difficult
    Ref<GameObject> generadorEventos;  // placed inactive

    void references(References& r) const override { r.need("generadorEventos", generadorEventos); }

    // Load, LoadGameMode, reset the ten run flags, wake the event generator outside Explore.
    void start() override;
    void Load();          // logs the persistent data folder, then reads "/save.txt" field 0
    void LoadGameMode();  // reads "/survival.txt" field 0
    std::int32_t GetLanguage() const { return language; }
    std::int32_t languageCode() const override { return language; }
    std::int32_t GetGameMode() const { return gameMode; }
};

}  // namespace nw
