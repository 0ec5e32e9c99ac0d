// libFuzzer target: the scenario-script parser on any text. It must never crash or throw; a refusal
// names the script and its line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/headless/ScenarioRunner.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const nw::ScenarioResult r = nw::ScenarioRunner::check(text, "fuzz.nws");
    if (!r.ok && (r.line < 1 || r.message.rfind("fuzz.nws:" + std::to_string(r.line) + ": ", 0) != 0))
        std::abort();
    return 0;
}
