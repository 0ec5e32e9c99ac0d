#pragma once
// The save-file helper: one line of decimal fields joined by the separator, read and written whole.
// Three kinds of access: write whole, replace one field, read fields. Components do not use it directly
// but through their file's type (GameSave, SurvivalChoice, NotesFound, BestTimes), which knows the
// file's name and where each field sits. Failures throw SaveFileError naming the file, so the calling
// handler stops there.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace nw {

inline constexpr const char* SAVE_SEPARATOR = "#SAVE-VALUE#";

class SaveFileError : public std::runtime_error {
public:
    explicit SaveFileError(const std::string& what) : std::runtime_error(what) {}
};

class SaveFile final {
public:
    explicit SaveFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // Save files are a few dozen bytes; anything bigger is refused rather than read.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // Something is at the path (a file, a link, a folder, anything): boot must not take a save that
    // cannot be read for a first launch.
    bool exists() const;
    // Each reader throws SaveFileError with the real reason: no such file, permission, I/O error, a
    // folder or another non-regular file, too large, or a field that does not parse. A UTF-8
    // byte-order mark at the start is skipped.
    std::vector<std::string> readFields() const;
    int readInt(std::size_t index) const;
    float readDecimal(std::size_t index) const;

    // Renames whatever is at the path to "<path>.corrupt-<stamp>" (a number added if that is taken),
    // so a file that cannot be read is kept for the player instead of overwritten; returns the name.
    std::string keepAside(const std::string& stamp) const;

    // Replaces the file atomically: a crash mid-write leaves the old content.
    void writeWhole(const std::vector<std::string>& fields) const;
    // Read, put the integer's text at index (which must exist), write everything back as read.
    void replaceField(std::size_t index, int value) const;

    static std::vector<std::string> split(const std::string& text);
    static std::string join(const std::vector<std::string>& fields);
    static std::string formatInt(int value) { return std::to_string(value); }
    // Invariant format, seven significant digits: 83.416672 is written "83.41667".
    static std::string formatDecimal(float value);
    static int parseInt(const std::string& text);
    // Accepts a point or a comma as the decimal separator.
    static float parseDecimal(const std::string& text);

private:
    std::string readAll() const;
    template <class Parse>
    auto parsed(std::size_t index, Parse parse) const;
    const std::string& field(const std::vector<std::string>& fields, std::size_t index) const;
    std::string path_;
};

}  // namespace nw
