#include "persistence/SaveFile.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "persistence/AtomicFile.hpp"

namespace nw {

namespace {
std::string trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
}  // namespace

bool SaveFile::exists() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path_, ec);
}

std::string SaveFile::readAll() const {
    std::ifstream in(path_, std::ios::binary);
    if (!in) throw SaveFileError("cannot read " + path_ + ": no such file");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> SaveFile::split(const std::string& text) {
    std::vector<std::string> out;
    const std::string sep = SAVE_SEPARATOR;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(sep, from);
        if (at == std::string::npos) {
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, at - from));
        from = at + sep.size();
    }
}

std::string SaveFile::join(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += SAVE_SEPARATOR;
        out += fields[i];
    }
    return out;
}

std::vector<std::string> SaveFile::readFields() const { return split(readAll()); }

const std::string& SaveFile::field(const std::vector<std::string>& fields, std::size_t index) const {
    if (index >= fields.size())
        throw SaveFileError(path_ + " has " + std::to_string(fields.size()) + " field(s), field " +
                            std::to_string(index) + " is missing");
    return fields[index];
}

template <class Parse>
auto SaveFile::parsed(std::size_t index, Parse parse) const {
    const auto fields = readFields();
    try {
        return parse(field(fields, index));
    } catch (const SaveFileError& e) {
        throw SaveFileError(path_ + " field " + std::to_string(index) + ": " + e.what());
    }
}

int SaveFile::readInt(std::size_t index) const { return parsed(index, parseInt); }

float SaveFile::readDecimal(std::size_t index) const { return parsed(index, parseDecimal); }

void SaveFile::writeWhole(const std::vector<std::string>& fields) const { writeFileAtomically(path_, join(fields)); }

void SaveFile::replaceField(std::size_t index, int value) const {
    auto fields = readFields();
    field(fields, index);  // the list must already hold that index
    fields[index] = formatInt(value);
    writeWhole(fields);
}

std::string SaveFile::formatDecimal(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

int SaveFile::parseInt(const std::string& raw) {
    std::string t = trim(raw);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw SaveFileError("\"" + raw + "\" is not an integer");
    return v;
}

float SaveFile::parseDecimal(const std::string& raw) {
    std::string t = trim(raw);
    for (char& c : t)
        if (c == ',') c = '.';
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        throw SaveFileError("\"" + raw + "\" is not a decimal number");
    return v;
}

}  // namespace nw
