#pragma once
// Base of the three record labels: on creation, the label shows one of the loader's display texts.
#include <string>

#include "engine/Ui.hpp"
#include "survival/records/LoadRecords.hpp"

namespace nw {

class RecordDisplay : public Component {
public:
    Ref<LoadRecords> record;
    Ref<Text> text;

    void references(References& r) const override { r.need("record", record).need("text", text); }
    void awake() override { text->text = (*record).*shown_; }

protected:
    explicit RecordDisplay(std::string LoadRecords::*shown) : shown_(shown) {}

private:
    std::string LoadRecords::*shown_;
};

}  // namespace nw
