/*
 * A room door that needs no key: it gives the shared door code only the bathroom's open flag.
 */
#pragma once
#include "survival/run/SurvivalDoorButton.hpp"

namespace nw {

class ButtonPuertaBanioS final : public UnlockedRoomDoorButton {
public:
    ButtonPuertaBanioS() : UnlockedRoomDoorButton(&VariablesPuertas::banio_abierto) {}
};

}  // namespace nw
