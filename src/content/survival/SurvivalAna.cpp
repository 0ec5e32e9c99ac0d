// Ana in the run: her seated and standing selves in every room that may hide her, the standing Ana
// of the main door and the two exits, and the fixed places that call her.
#include "content/figures/Figures.hpp"
#include "content/survival/SurvivalRun.hpp"
#include "engine/Render.hpp"
#include "survival/run/AnaLevantada.hpp"
#include "survival/run/AnaSentada.hpp"
#include "survival/run/FallingTeddyTrigger.hpp"
#include "survival/run/TriggerAnaSalidaSotano.hpp"
#include "survival/run/TriggerAnaSalidaTrastero.hpp"
#include "survival/run/TriggerAnaSotano.hpp"

namespace nw::survival_run {

namespace {

const char* const kRooms[] = {"banio", "cocina", "trastero", "salon", "desvan", "sotano"};

// Her body is the volume the player touches.
template <class A>
A& ana(Run& run, const std::string& name, figures::AnaPose pose) {
    GameObject& o = run.house.prop(name);
    auto& box = o.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {0.5f, figures::anaHeight(pose), 0.5f};
    auto& a = o.addComponent<A>();
    a.variables = run.vars;
    a.muerte = run.muerte;
    a.sound_ana = sfx(run, name + "_sonido", media::Sound::AnaHeartbeat);
    kit::placeSound(*a.sound_ana, o.transform().position());  // she is heard where she is
    a.hasSound = true;
    return a;
}

Ref<GameObject> standingAna(Run& run, const std::string& place) {
    const std::string name = "ana_levantada_" + place;
    auto& a = ana<AnaLevantada>(run, name, figures::AnaPose::Standing);
    GameObject& body = a.gameObject();
    const glm::vec3 at = body.transform().position();
    const float floorY = at.y - figures::anaHeight(figures::AnaPose::Standing) * 0.5f;
    Teddy teddy = teddyWhereSheStood(run, place, {at.x, floorY, at.z}, figures::facingOf(body));
    a.cuerpo_osito = teddy.body;
    a.cabeza_osito = teddy.head;
    return Ref<GameObject>(body);
}

void roomAnas(Run& run, const std::string& room) {
    const Ref<GameObject> head(run.house.prop("osito_cabeza_" + room));
    const Ref<GameObject> body(run.house.prop("osito_cuerpo_" + room));
    auto& seated = ana<AnaSentada>(run, "ana_sentada_" + room, figures::AnaPose::Seated);
    seated.cabeza_osito = head;
    seated.osito_cuerpo = body;
    auto& standing = ana<AnaLevantada>(run, "ana_levantada_" + room, figures::AnaPose::Standing);
    standing.cabeza_osito = head;
    standing.cuerpo_osito = body;
}

// The basement: a draw as the player steps in, a standing Ana on the way out with the key, and a
// teddy bear that may fall once the key is gone.
void basement(Run& run) {
    auto& draw = volume(run, "TriggerAnaSotano", {7.3f, -3.0f, 21.7f}, {1.2f, 2.0f, 1.6f})
                     .addComponent<TriggerAnaSotano>();
    draw.variables = run.vars;
    draw.anaSentada = Ref<GameObject>(run.house.prop("ana_sentada_sotano"));
    draw.anaLevantada = Ref<GameObject>(run.house.prop("ana_levantada_sotano"));
    draw.osito_cabeza = Ref<GameObject>(run.house.prop("osito_cabeza_sotano"));
    draw.osito_cuerpo = Ref<GameObject>(run.house.prop("osito_cuerpo_sotano"));

    auto& exit = volume(run, "TriggerAnaSalidaSotano", {5.0f, 0.0f, 15.6f}, {2.0f, 2.0f, 0.6f})
                     .addComponent<TriggerAnaSalidaSotano>();
    exit.variables = run.vars;
    exit.anaLevantada = standingAna(run, "salida_sotano");
    exit.gameObject().setActive(false);
    run.salidaSotano = Ref<GameObject>(exit.gameObject());

    auto& teddy = volume(run, "FallingTeddyTrigger", {8.5f, -3.0f, 21.0f}, {1.2f, 2.0f, 2.0f})
                      .addComponent<FallingTeddyTrigger>();
    teddy.teddy = Ref<GameObject>(run.house.prop("osito_cayendo"));
    teddy.llave_sotano = Ref<GameObject>(run.house.prop("llave_sotano"));
}

}  // namespace

void dressAna(Run& run) {
    for (const char* room : kRooms) roomAnas(run, room);
    standingAna(run, "principal");
    basement(run);

    auto& storage = volume(run, "TriggerAnaSalidaTrastero", {3.3f, 3.0f, 10.5f}, {0.8f, 2.0f, 1.2f})
                        .addComponent<TriggerAnaSalidaTrastero>();
    storage.language = run.vars;
    storage.anaLevantada = standingAna(run, "salida_trastero");
    storage.llave_trastero = Ref<GameObject>(run.house.prop("llave_trastero"));

    // Taking the attic key wakes a door slam somewhere below.
    AudioSource& slam =
        kit::sound(run.scene, "sonido_desvan", media::sound(media::Sound::DoorSlam), run.sounds.get());
    slam.playOnAwake = true;
    slam.gameObject().setActive(false);
    run.desvanTrigger = Ref<GameObject>(slam.gameObject());
}

}  // namespace nw::survival_run
