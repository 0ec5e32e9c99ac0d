#pragma once
// The language choice's notice of a save that boot could not read and kept aside: in both languages,
// since none is chosen yet, with the kept file's full name. Hidden when there is none, or once a new
// save exists.
#include <string>

#include "engine/Component.hpp"
#include "engine/Ui.hpp"

namespace nw {

class UnreadableSaveNotice final : public Component {
public:
    Ref<Text> label;

    void references(References& r) const override { r.need("label", label); }
    void start() override;

    // The newest "save.txt.corrupt-*" in the folder, or nothing.
    static std::string newestKeptSave(const std::string& folder);
};

}  // namespace nw
