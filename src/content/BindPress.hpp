#pragma once
// Binds a button's press to an operation of a component on the same object.
#include <functional>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"

namespace nw {

template <class C>
C& bindPress(Button& button, void (C::*operation)()) {
    C& component = button.gameObject().addComponent<C>();
    Ref<C> ref(component);
    button.onClick = [ref, operation] { std::invoke(operation, *ref); };
    return component;
}

}  // namespace nw
