#include "survival/run/GenerarLlaves.hpp"

#include "engine/Engine.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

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
    if (llave_dormitorio == 0) {
        llave_trastero = 0;
        log.write("Llave trastero: Salon");
    } else if (llave_principal == 0) {
        llave_trastero = 1;
        log.write("Llave trastero: Desvan");
    } else {
        llave_trastero = 2;
        log.write("Llave trastero: Sotano");
    }
    if (llave_dormitorio == 1) {
        llave_salon = 0;
        log.write("Llave Salon: Trastero");
    } else if (llave_principal == 0) {
        llave_salon = 1;
        log.write("Llave Salon: Desvan");
    } else {
        llave_salon = 2;
        log.write("Llave Salon: Sotano");
    }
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
    engine().log().write(llave_dormitorio == 0 ? "Tienes la llave del Trastero"
                                               : "Tienes la llave del Salon");
    return llave_dormitorio;
}

std::int32_t GenerarLlaves::GetLlaveTrastero() {
    engine().log().write(llave_trastero == 0   ? "Tienes la llave del Salon"
                         : llave_trastero == 1 ? "Tienes la llave del Desvan"
                                               : "Tienes la llave del Sotano");
    return llave_trastero;
}

std::int32_t GenerarLlaves::GetLlaveSalon() {
    engine().log().write(llave_salon == 0   ? "Tienes la llave del Trastero"
                         : llave_salon == 1 ? "Tienes la llave del Desvan"
                                            : "Tienes la llave del Sotano");
    return llave_salon;
}

std::int32_t GenerarLlaves::GetLlaveSotano() {
    engine().log().write(llave_sotano == 0 ? "Tienes la llave de la Puerta Principal"
                                           : "Tienes la llave del Desvan");
    return llave_sotano;
}

std::int32_t GenerarLlaves::GetLlaveDesvan() {
    engine().log().write(llave_desvan == 0 ? "Tienes la llave del Sotano"
                                           : "Tienes la llave de la Puerta Principal");
    return llave_desvan;
}

}  // namespace nw
