#include "platform/render/sprite_file.h"

#include <fstream>
#include <locale>
#include <stdexcept>

#include <fmt/format.h>
#include <zstd.h>

namespace Platform::SpriteFile {
namespace {

constexpr std::string_view kSignature = "sprite1";
constexpr int kLargestSide = 16384;
constexpr std::size_t kMostPatches = 65536;
constexpr int kCompressionLevel = 3;

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), why));
}

SpriteHeader Open(const std::filesystem::path& file, std::ifstream& in) {
    in.imbue(std::locale::classic());
    in.open(file, std::ios::binary);
    if (!in) Fail(file, "no such sprite");

    SpriteHeader header;
    std::string word;
    std::size_t patchCount = 0;
    in >> word >> header.width >> header.height >> header.pixelsPerUnit;
    in >> header.left >> header.top >> header.sheetX >> header.sheetY >> patchCount;
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide; };
    const bool sane = fits(header.width) && fits(header.height) && header.pixelsPerUnit > 0;
    if (!in || word != kSignature || !sane || patchCount > kMostPatches) Fail(file, "damaged sprite");

    header.patches.resize(patchCount);
    for (auto& [area, solid] : header.patches) in >> area.x >> area.y >> area.width >> area.height >> solid;
    if (in.get() != '\n') Fail(file, "damaged sprite");
    return header;
}

}  // namespace

std::string PathOf(std::string_view spriteName) {
    const std::size_t mark = spriteName.find('#');
    if (mark == std::string_view::npos) return fmt::format("art/{}.sprite", spriteName);
    return fmt::format("art/{}/{}.sprite", spriteName.substr(0, mark), spriteName.substr(mark + 1));
}

std::string IndexPathOf(std::string_view sheetName) {
    return fmt::format("art/{}.keys", sheetName);
}

void Write(const std::filesystem::path& file, const SpriteHeader& header, const Bitmap& picture) {
    const std::size_t size = picture.pixels.size() * sizeof(Pixel);
    std::string packed(ZSTD_compressBound(size), '\0');
    const std::size_t used =
        ZSTD_compress(packed.data(), packed.size(), picture.pixels.data(), size, kCompressionLevel);
    if (ZSTD_isError(used) != 0) Fail(file, ZSTD_getErrorName(used));
    packed.resize(used);

    std::ofstream out(file, std::ios::binary);
    out << fmt::format("{} {} {} {} {} {} {} {} {}", kSignature, picture.width, picture.height, header.pixelsPerUnit,
                       header.left, header.top, header.sheetX, header.sheetY, header.patches.size());
    for (const auto& [area, solid] : header.patches) {
        out << fmt::format(" {} {} {} {} {:d}", area.x, area.y, area.width, area.height, solid);
    }
    if (!(out << '\n' << packed << std::flush)) Fail(file, "cannot be written");
}

SpriteHeader ReadHeader(const std::filesystem::path& file) {
    std::ifstream in;
    return Open(file, in);
}

Bitmap ReadPixels(const std::filesystem::path& file) {
    std::ifstream in;
    const SpriteHeader header = Open(file, in);
    std::string packed(std::filesystem::file_size(file) - static_cast<std::size_t>(in.tellg()), '\0');
    in.read(packed.data(), std::ssize(packed));

    Bitmap picture(header.width, header.height);
    const std::size_t size = picture.pixels.size() * sizeof(Pixel);
    if (ZSTD_decompress(picture.pixels.data(), size, packed.data(), packed.size()) != size) {
        Fail(file, "damaged sprite");
    }
    return picture;
}

}  // namespace Platform::SpriteFile
