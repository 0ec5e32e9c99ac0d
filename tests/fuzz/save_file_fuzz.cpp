// libFuzzer target: the save-file reader on any bytes. It must never crash, hang or read without
// bound, and what it accepts must survive a write and a read back unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.hpp"
#include "persistence/SaveFile.hpp"

namespace {
const std::string& folder() {
    static const std::string dir = [] {
        // Memory-backed when there is such a folder: every save syncs, which a disk makes slow.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        auto d = base / ("nw-fuzz-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        static const std::filesystem::path made = d;
        std::atexit([] {
            std::error_code gone;
            std::filesystem::remove_all(made, gone);
        });
        return d.string();
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = folder() + "/save.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const nw::SaveFile file(path);
    try {
        const auto fields = file.readFields();
        for (std::size_t i = 0; i < fields.size() && i < 8; ++i) {
            try {
                const int v = file.readInt(i);
                if (nw::SaveFile::parseInt(nw::SaveFile::formatInt(v)) != v) std::abort();
            } catch (const nw::SaveFileError&) {
            }
            try {
                (void)file.readDecimal(i);
            } catch (const nw::SaveFileError&) {
            }
        }
        // What was read goes back as read: replace field 0 and compare the rest.
        if (!fields.empty()) {
            file.replaceField(0, 1);
            const auto again = file.readFields();
            if (again.size() != fields.size()) std::abort();
            for (std::size_t i = 1; i < fields.size(); ++i)
                if (again[i] != fields[i]) std::abort();
        }
    } catch (const nw::SaveFileError& e) {
        // A refusal names its reason in one bounded line.
        const std::string what = e.what();
        if (what.find('\n') != std::string::npos || what.size() > 1000) std::abort();
    }
    if (nw::quotedForLog(bytes).size() > 40 * 4 + 40) std::abort();
    return 0;
}
