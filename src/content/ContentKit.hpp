#pragma once
// The pieces every scene builder places: buttons with their caption and their press bound to an
// operation of a component, labels a component writes, fading-message objects, overlays, trigger
// volumes and sounds. Each builder passes its own positions, sizes, colours and names; the kit only
// puts the pieces together, so two builders never wire the same piece two ways.
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "content/UiKit.hpp"
#include "engine/Audio.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"
#include "engine/Ui.hpp"
#include "interaction/OfferHighlight.hpp"

namespace nw::kit {

// The press of `button` calls `operation(args...)` on `component`, through a checked reference.
template <class C, class Op, class... Args>
requires std::invocable<Op, C&, Args...>
void bindPress(Button& button, C& component, Op operation, Args... args) {
    button.onClick = [ref = Ref<C>(component), operation, args...] { std::invoke(operation, *ref, args...); };
}

// A C added to the button's object, the press calling `operation` on it. A method C inherits needs C
// named (press<boton_cocina>(b, &boton_cocina::OpenDoor)): deduced, C would be the base class.
template <class C>
C& press(Button& button, void (C::*operation)()) {
    static_assert(std::is_final_v<C>, "name the class to place: press<T>(button, &T::Method)");
    C& component = button.gameObject().addComponent<C>();
    bindPress(button, component, operation);
    return component;
}

// After whatever the press already does, it also calls `operation` on `component`.
template <class C, class Op>
requires std::invocable<Op, C&>
void alsoOnPress(Button& button, C& component, Op operation) {
    button.onClick = [first = std::move(button.onClick), ref = Ref<C>(component), operation] {
        if (first) first();
        std::invoke(operation, *ref);
    };
}

// The label drawn on a button, filling it.
struct Caption {
    std::string name;
    std::string text;
    int fontSize = 32;
    glm::vec4 ink{1.0f};
};

struct CaptionedButton {
    Button& button;
    Text& caption;
    GameObject& object() const { return button.gameObject(); }
};

// A plain button of colour `face` with its caption as a child.
CaptionedButton captionedButton(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center,
                                glm::vec2 size, glm::vec4 face, const Caption& caption);

// A hidden action button ("Take pill", "Open door" ...): one size for a thumb, and one place on
// screen, which the player rig's ActionButtons keeps (register the button there).
CaptionedButton actionButton(Scene& scene, GameObject& layer, const std::string& name,
                             const std::string& captionName = "");

// A label whose text the component C writes: C's `text` is the label.
template <class C>
C& labelFor(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
            const std::string& sceneText, int fontSize, glm::vec4 ink) {
    Text& label = ui::label(scene, parent, name, center, size, sceneText, fontSize, ink);
    C& c = label.gameObject().template addComponent<C>();
    c.text = Ref<Text>(label);
    return c;
}

// A hidden label of `ink` made fully transparent: a fading message fades it in when it has its sentence.
Text& messageLabel(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center,
                   glm::vec2 size, int fontSize, glm::vec4 ink = glm::vec4(1.0f));

// A fading message M on its own hidden label; M's `text` is the label.
template <class M>
M& fadingMessage(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
                 int fontSize) {
    Text& label = messageLabel(scene, parent, name, center, size, fontSize);
    M& m = label.gameObject().template addComponent<M>();
    m.text = Ref<Text>(label);
    return m;
}

// A full-screen picture of one colour that lets presses through, hidden unless `shown`.
GameObject& overlay(Scene& scene, GameObject& parent, const std::string& name, glm::vec4 color, bool shown);

// Where a trigger volume's object stands: at the middle of its box, or at its feet with the box above.
enum class VolumeOrigin { Middle, Feet };

// A trigger box `size` metres across standing on the floor at `feet`.
GameObject& volume(Scene& scene, const std::string& name, glm::vec3 feet, glm::vec3 size,
                   VolumeOrigin origin);

// A coloured shape at `at` in its parent's space: a part of a figure or a prop.
GameObject& meshPart(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 at,
                     MeshRenderer::Shape shape, glm::vec3 size, glm::vec4 color, float emissive = 0.0f);

// A sound source on an object of its own (under `parent` if given), so it outlives what started it.
AudioSource& sound(Scene& scene, const std::string& name, AudioClipRef clip, GameObject* parent = nullptr,
                   bool loop = false);

// Things to take: a soft highlight on what a prompt offers. `prompt` and `calling` hold it back
// until the offer is open (the prompt object active, the sound playing); the press of `use` ends it
// (for what stays where it lies once used, like a note that was read).
struct Offer {
    GameObject* prompt = nullptr;
    AudioSource* calling = nullptr;
    Button* use = nullptr;
};
OfferHighlight& highlightOffer(Scene& scene, GameObject& thing, const Offer& offer = {});

// Makes a source heard from `at` (world metres), panned and quietened as the player moves, rather than
// from nowhere.
AudioSource& placeSound(AudioSource& source, glm::vec3 at);

}  // namespace nw::kit
