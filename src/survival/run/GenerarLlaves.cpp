#include "survival/run/GenerarLlaves.hpp"

#include "engine/Engine.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {
namespace {
constexpr const char* kTrasteroLines[] = {"Llave trastero: Salon", "Llave trastero: Desvan",
                                          "Llave trastero: Sotano"};
constexpr const char* kSalonLines[] = {"Llave Salon: Trastero", "Llave Salon: Desvan", "Llave Salon: Sotano"};
}  // namespace

void GenerarLlaves::start() {
    Log& log = engine().log();
    const float r1 = engine().random().value();
    if (r1 < 0.5f) {
        llave_dormitorio = 0;
        log.write("Llave dormitorio: Trastero, Llave_1: " + SaveFile::formatDecimal(r1));
    } else {
        llave_dormitorio = 1;
        log.write("Llave dormitorio: Salon, Llave_1: " + SaveFile::formatDecimal(r1));
    }
    const float r2 = engine().random().value();
    if (r2 < 0.5f) {
        llave_principal = 0;
        log.write("Llave principal: Sotano");
    } else {
        llave_principal = 1;
        log.write("Llave principal: Desvan");
    }
    // The storage room and the salon draw alike: the room the bedroom key opens holds the other one's
    // key; the other holds the attic's while the main-door key lies in the basement, else the basement's.
    llave_trastero = llave_dormitorio == 0 ? 0 : llave_principal == 0 ? 1 : 2;
    log.write(kTrasteroLines[llave_trastero]);
    llave_salon = llave_dormitorio == 1 ? 0 : llave_principal == 0 ? 1 : 2;
    log.write(kSalonLines[llave_salon]);
    if (llave_principal == 1) {
        llave_sotano = llave_desvan = 1;
        log.write("Llave Sotano: Desvan");
        log.write("Llave Desvan: Puerta Principal");
    } else {
        llave_sotano = llave_desvan = 0;
        log.write("Llave Sotano: Puerta Principal");
        log.write("Llave Desvan: Sotano");
    }
}

std::int32_t GenerarLlaves::GetLlaveDormitorio() {
    return said(llave_dormitorio, {"Tienes la llave del Trastero", "Tienes la llave del Salon"});
}

std::int32_t GenerarLlaves::GetLlaveTrastero() {
    return said(llave_trastero,
                {"Tienes la llave del Salon", "Tienes la llave del Desvan", "Tienes la llave del Sotano"});
}

std::int32_t GenerarLlaves::GetLlaveSalon() {
    return said(llave_salon,
                {"Tienes la llave del Trastero", "Tienes la llave del Desvan", "Tienes la llave del Sotano"});
}

std::int32_t GenerarLlaves::GetLlaveSotano() {
    return said(llave_sotano, {"Tienes la llave de la Puerta Principal", "Tienes la llave del Desvan"});
}

std::int32_t GenerarLlaves::GetLlaveDesvan() {
    return said(llave_desvan, {"Tienes la llave del Sotano", "Tienes la llave de la Puerta Principal"});
}

std::int32_t GenerarLlaves::said(std::int32_t door, std::initializer_list<const char*> lines) {
    // A value the draw never gives (a scene or test may set one) takes the last line.
    const auto last = static_cast<std::int32_t>(lines.size()) - 1;
    engine().log().write(lines.begin()[door >= 0 && door < last ? door : last]);
    return door;
}

}  // namespace nw
