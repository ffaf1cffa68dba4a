/*
 * Whole-file reading and writing in binary, with failures thrown as exceptions that name the file.
 */
#include "tools/bake/job.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Bake {

std::string ReadFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the test makes a full disk show here, not go unnoticed in the destructor.
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Bake
