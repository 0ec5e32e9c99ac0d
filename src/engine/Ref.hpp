#pragma once
// Checked handles: a Ref to a destroyed object or component reads null instead of dangling.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace nw {

// Anything a Ref can point at. The token outlives the object; the destructor clears it.
class Trackable {
public:
    Trackable() : token_(std::make_shared<Trackable*>(this)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { *token_ = nullptr; }

    const std::shared_ptr<Trackable*>& token() const { return token_; }

private:
    std::shared_ptr<Trackable*> token_;
};

// Thrown when a required reference is used while null; the engine's guard turns it into a log line.
class NullReference : public std::runtime_error {
public:
    explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (!p) return;
        token_ = trackable(p)->token();
        pointer_ = p;
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!token_ || !*token_) return nullptr;
        return pointer_;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* p = get();
        if (!p) throw NullReference("null reference used");
        return *p;
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    // An interface that a component implements (not itself Trackable) is found by a cross-cast,
    // once, when the Ref is made; every later use only reads the token.
    static const Trackable* trackable(const T* p) {
        if constexpr (std::is_base_of_v<Trackable, T>) {
            return p;
        } else {
            const auto* t = dynamic_cast<const Trackable*>(p);
            if (!t) throw NullReference("a Ref needs an object the engine tracks");
            return t;
        }
    }

    std::shared_ptr<Trackable*> token_;
    T* pointer_ = nullptr;
};

}  // namespace nw
