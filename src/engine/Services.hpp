#pragma once
// Platform services (ads, review, links, network) by interface type. The engine stores them without
// knowing what they are; the app provides them, scene builders hand them to components.
#include <typeindex>
#include <unordered_map>

namespace nw {

class Services final {
public:
    template <class T>
    void provide(T* service) {
        map_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* find() const {
        auto it = map_.find(std::type_index(typeid(T)));
        return it == map_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<std::type_index, void*> map_;
};

}  // namespace nw
