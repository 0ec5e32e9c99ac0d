#pragma once
// The survival doors' action buttons. The locked ones refuse without their key; opening a room also
// draws what waits inside.
#include <cstdint>

#include "engine/Audio.hpp"
#include "interaction/DoorButton.hpp"
#include "survival/run/AnaDraw.hpp"
#include "survival/run/VariablesPuertas.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class SurvivalDoorButton : public DoorButton {
public:
    Ref<VariablesSurvival> language;

    void references(References& r) const override {
        DoorButton::references(r);
        r.need("language", language);
    }

protected:
    const LanguageSource& languageSource() const override { return *language; }
    // "open" on; rooms also turn "close" off.
    void swingOpen(bool clearClose);
};

// A room's Ana, her standing twin and the teddy bear that may take their place.
struct RoomAna {
    Ref<GameObject> anaSentada, anaLevantada, osito_cabeza, osito_cuerpo;
    AnaDrawObjects place() const { return {anaSentada, anaLevantada, osito_cabeza, osito_cuerpo}; }
    // For the list of the door that opens onto the room.
    void needPlace(References& r) const {
        r.need("anaSentada", anaSentada).need("anaLevantada", anaLevantada);
        r.need("osito_cabeza", osito_cabeza).need("osito_cuerpo", osito_cuerpo);
    }
};

// A door with a key. Without it: the locked sound, the door's message, and the button hides until the
// player comes back to the door.
class LockedSurvivalDoorButton : public SurvivalDoorButton {
public:
    Ref<GameObject> text_puerta_cerrada;
    Ref<AudioSource> abrir_puerta;
    Ref<AudioSource> puerta_cerrada;

    void references(References& r) const override {
        SurvivalDoorButton::references(r);
        r.need("text_puerta_cerrada", text_puerta_cerrada).need("abrir_puerta", abrir_puerta);
        r.need("puerta_cerrada", puerta_cerrada);
    }

protected:
    explicit LockedSurvivalDoorButton(std::int32_t VariablesSurvival::*key) : key_(key) {}
    bool hasKey() const { return (*language).*key_ == 1; }
    void refuse();

private:
    std::int32_t VariablesSurvival::*key_;
};

// The bathroom and the kitchen: no lock.
class UnlockedRoomDoorButton : public SurvivalDoorButton, public RoomAna {
public:
    Ref<VariablesPuertas> var_puertas;
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        SurvivalDoorButton::references(r);
        needPlace(r);
        r.need("var_puertas", var_puertas).need("musicSource", musicSource);
    }
    void OpenDoor() override;

protected:
    explicit UnlockedRoomDoorButton(std::int32_t VariablesPuertas::*opened) : opened_(opened) {}

private:
    std::int32_t VariablesPuertas::*opened_;
};

// The storage room, the salon and the attic.
class LockedRoomDoorButton : public LockedSurvivalDoorButton, public RoomAna {
public:
    Ref<VariablesPuertas> var_puertas;

    void references(References& r) const override {
        LockedSurvivalDoorButton::references(r);
        needPlace(r);
        r.need("var_puertas", var_puertas);
    }
    void OpenDoor() override;

protected:
    LockedRoomDoorButton(std::int32_t VariablesSurvival::*key, std::int32_t VariablesPuertas::*opened)
        : LockedSurvivalDoorButton(key), opened_(opened) {}

private:
    std::int32_t VariablesPuertas::*opened_;
};

}  // namespace nw
