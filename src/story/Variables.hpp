#pragma once
// The story state holder of the menu and of every chapter: the language and the ten story flags.
// Nothing of a chapter outlives it but the chapter index in the save file.
#include <cstdint>

#include "engine/Component.hpp"
#include "text/Language.hpp"

namespace nw {

class Variables final : public Component, public LanguageSource {
public:
    static constexpr const char* SAVE_SEPARATOR = "#SAVE-VALUE#";

    // Flags hold 0 or 1; whatever the scene sets is zeroed on creation.
    std::int32_t headache = 0;
    std::int32_t vasoagua = 0;
    std::int32_t cable = 0;
    std::int32_t llamada = 0;
    std::int32_t llave = 0;
    std::int32_t linterna = 0;
    std::int32_t llave_principal = 0;
    std::int32_t llave_sotano = 0;
    std::int32_t sotanoAbierto = 0;
    std::int32_t banio_abierto = 0;

    // Reads "/save.txt" field 0, then zeroes the flags.
    void awake() override;
    void Load();
    std::int32_t GetLanguage() const { return language; }
    std::int32_t languageCode() const override { return language; }
    // Components read the language as the field; scene builders and tests may set it.
    std::int32_t language = 0;
};

}  // namespace nw
