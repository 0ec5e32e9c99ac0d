#pragma once
// The references a component says it needs, as the scene builder left them. Filled by the component's
// own one-line list at scene load; it keeps only each field's name and whether its Ref is set.
#include <vector>

#include "engine/Ref.hpp"

namespace nw {

class References final {
public:
    struct Entry {
        const char* field;  // a string literal in the component's list
        bool set;
        bool required;
    };

    // A reference the component cannot work without.
    template <class T>
    References& need(const char* field, const Ref<T>& ref) {
        return note(field, ref != nullptr, true);
    }
    // A reference the component checks before using.
    template <class T>
    References& may(const char* field, const Ref<T>& ref) {
        return note(field, ref != nullptr, false);
    }

    const std::vector<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    References& note(const char* field, bool set, bool required) {
        entries_.push_back({field, set, required});
        return *this;
    }

    std::vector<Entry> entries_;
};

}  // namespace nw
