/*
 * Reads and writes a small text file of fields joined by a separator. A read goes through
 * readAll(), split(), the index check in field() and then a parser; a write goes through join()
 * and an atomic replacement of the file. No contents are kept between calls, so each read opens
 * the file again and replaceField() is a read followed by a full write. Failures found here are
 * thrown as SaveFileError.
 */
#include "persistence/SaveFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/Log.hpp"
#include "persistence/AtomicFile.hpp"

namespace nw {

namespace {
// Blank text gives an empty string, which both parsers then reject.
std::string trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
}  // namespace

// lstat does not follow links, so a link whose target is gone still counts as present.
bool SaveFile::exists() const {
    struct stat st {};
    return ::lstat(path_.c_str(), &st) == 0;
}

std::string SaveFile::readAll() const {
    // Non-blocking, so a FIFO in the file's place cannot hang the open; checked before reading, so a
    // device or a huge file cannot fill the memory.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, because building the message allocates and could change errno.
        const int err = errno;
        throw SaveFileError("cannot read " + path_ + ": " +
                            (err == ENOENT ? "no such file" : std::strerror(err)));
    }
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Asks the open descriptor, not the path, so the checks hold for the very file being read even
    // if the path is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw SaveFileError("cannot read " + path_ + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) throw SaveFileError("cannot read " + path_ + ": it is a folder");
    if (!S_ISREG(st.st_mode)) throw SaveFileError("cannot read " + path_ + ": not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxBytes)
        throw SaveFileError("cannot read " + path_ + ": too large (" + std::to_string(st.st_size) +
                            " bytes, at most " + std::to_string(kMaxBytes) + ")");
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal interrupted the read before any data came; nothing is lost by trying again.
            if (errno == EINTR) continue;
            throw SaveFileError("cannot read " + path_ + ": " + std::strerror(errno));
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        // The size check above saw only one moment. This one bounds the memory to the limit plus
        // one buffer if the file grows.
        if (text.size() > kMaxBytes)
            throw SaveFileError("cannot read " + path_ + ": too large (grew while read)");
    }
    // A byte-order mark an editor may have added is not part of the first field.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

// N separators give N + 1 fields, so the result is never empty: "2#SAVE-VALUE#0" gives "2" and
// "0", and an empty text gives one empty field.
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

// Undoes split() as long as no field contains the separator; nothing is escaped.
std::string SaveFile::join(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += SAVE_SEPARATOR;
        out += fields[i];
    }
    return out;
}

std::vector<std::string> SaveFile::readFields() const {
    return split(readAll());
}

// The reference points into the caller's vector and lives only as long as that does.
const std::string& SaveFile::field(const std::vector<std::string>& fields, std::size_t index) const {
    if (index >= fields.size())
        throw SaveFileError(path_ + " has " + std::to_string(fields.size()) + " field(s), field " +
                            std::to_string(index) + " is missing");
    return fields[index];
}

template <class Parse>
auto SaveFile::parsed(std::size_t index, Parse parse) const {
    // Outside the try, so a file that cannot be read is reported as such, without a field number.
    const auto fields = readFields();
    try {
        return parse(field(fields, index));
    } catch (const SaveFileError& e) {
        throw SaveFileError(path_ + " field " + std::to_string(index) + ": " + e.what());
    }
}

int SaveFile::readInt(std::size_t index) const {
    return parsed(index, parseInt);
}

float SaveFile::readDecimal(std::size_t index) const {
    return parsed(index, parseDecimal);
}

std::string SaveFile::keepAside(const std::string& stamp) const {
    const std::string base = path_ + ".corrupt-" + stamp;
    std::string name = base;
    struct stat st {};
    // rename would silently replace an existing file, so taken names are skipped: the second file
    // with the same stamp ends in "-2", the third in "-3".
    for (int n = 2; ::lstat(name.c_str(), &st) == 0; ++n) name = base + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), name.c_str()) != 0)
        throw SaveFileError("cannot keep " + path_ + " aside: " + std::strerror(errno));
    return name;
}

void SaveFile::writeWhole(const std::vector<std::string>& fields) const {
    writeFileAtomically(path_, join(fields));
}

void SaveFile::replaceField(std::size_t index, int value) const {
    auto fields = readFields();
    // Called only for its throw; the assignment below has no bounds check.
    field(fields, index);  // the list must already hold that index
    fields[index] = formatInt(value);
    writeWhole(fields);
}

std::string SaveFile::formatDecimal(float value) {
    char buf[64];
    // to_chars ignores the locale, so the separator is always a point. Large values take an
    // exponent: 10000000 becomes "1e+07", which parseDecimal() reads back.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

int SaveFile::parseInt(const std::string& raw) {
    std::string t = trim(raw);
    // from_chars refuses a leading plus sign, so one is dropped here.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end must be reached, so "12abc" and "3.0" are refused; a number too large for int fails
    // through ec.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw SaveFileError(quotedForLog(raw) + " is not an integer");
    return v;
}

float SaveFile::parseDecimal(const std::string& raw) {
    std::string t = trim(raw);
    // "83,5" is read as 83.5, while "1,234.5" turns into "1.234.5", stops at the second point and
    // is refused.
    for (char& c : t)
        if (c == ',') c = '.';
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars accepts "inf" and "nan", hence the finite check.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        throw SaveFileError(quotedForLog(raw) + " is not a decimal number");
    return v;
}

}  // namespace nw
