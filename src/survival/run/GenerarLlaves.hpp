#pragma once
// The run's key chain: which door the key lying in each room opens, drawn once at start-up.
#include <cstdint>
#include <initializer_list>

#include "engine/Component.hpp"

namespace nw {

class GenerarLlaves final : public Component {
public:
    std::int32_t llave_dormitorio = 0;  // 0 storage room, 1 salon
    std::int32_t llave_trastero = 0;    // 0 salon, 1 attic, 2 basement
    std::int32_t llave_salon = 0;       // 0 storage room, 1 attic, 2 basement
    std::int32_t llave_sotano = 0;      // 0 main door, 1 attic
    std::int32_t llave_desvan = 0;      // 0 basement, 1 main door
    std::int32_t llave_principal = 0;   // where the main-door key lies: 0 basement, 1 attic

    void start() override;  // the two draws and their log lines

    // Each writes one log line and returns its field.
    std::int32_t GetLlaveDormitorio();
    std::int32_t GetLlaveTrastero();
    std::int32_t GetLlaveSalon();
    std::int32_t GetLlaveSotano();
    std::int32_t GetLlaveDesvan();

private:
    // Logs the line of `door` (the last one for any value past the others) and returns it.
    std::int32_t said(std::int32_t door, std::initializer_list<const char*> lines);
};

}  // namespace nw
