/*
 * Reads and writes whole files as raw bytes; a name is appended to the folder's path as text, so
 * it starts with a slash.
 */
#include "support/EngineFixture.hpp"

#include <fstream>
#include <sstream>

namespace nw::test {

std::string EngineFixture::file(const std::string& name) const {
    std::ifstream in((dataDir.string() + name), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void EngineFixture::writeFile(const std::string& name, const std::string& content) const {
    std::ofstream(dataDir.string() + name, std::ios::binary) << content;
}

}  // namespace nw::test
