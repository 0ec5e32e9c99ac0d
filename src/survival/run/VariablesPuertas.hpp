#pragma once
#include <cstdint>

#include "engine/Component.hpp"

namespace nw {

// Which rooms of the run have been opened; a room's prompt stops offering its button once it is.
class VariablesPuertas final : public Component {
public:
    std::int32_t banio_abierto = 0;
    std::int32_t trastero_abierto = 0;
    std::int32_t salon_abierto = 0;
    std::int32_t cocina_abierto = 0;
    std::int32_t sotano_abierto = 0;
    std::int32_t desvan_abierto = 0;

    void start() override {
        banio_abierto = trastero_abierto = salon_abierto = cocina_abierto = sotano_abierto = desvan_abierto =
            0;
    }
};

}  // namespace nw
