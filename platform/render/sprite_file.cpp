/*
 * Writes and reads baked sprites: a line of text with the measurements and patches, then one zstd
 * frame with the pixels. The readers start with `Open`, which checks the line and leaves the
 * stream at the first packed byte, and the next step relies on that position. `ReadHeader` goes on
 * to check the frame's structure, while the `ReadPixels` functions unpack it, whole or in bands.
 */
#include "platform/render/sprite_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <locale>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#define ZSTD_STATIC_LINKING_ONLY  // for the frame's header
#include <zstd.h>

namespace Platform::SpriteFile {
namespace {

constexpr std::string_view kSignature = "sprite1";
// This limit and the next are checked before memory is sized from the header's numbers, so an
// absurd count is refused and not allocated.
constexpr int kLargestSide = 16384;
constexpr std::size_t kMostPatches = 65536;
constexpr int kCompressionLevel = 3;

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), why));
}

SpriteHeader Open(const std::filesystem::path& file, std::ifstream& in) {
    // Keeps the point as decimal mark whatever the global locale is, to match what `Write` puts
    // out.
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
    // One test serves all the reads above, since after a failed one the rest fail too.
    if (!in || word != kSignature || !sane || patchCount > kMostPatches) Fail(file, "damaged sprite");

    header.patches.resize(patchCount);
    for (auto& [area, solid] : header.patches) in >> area.x >> area.y >> area.width >> area.height >> solid;
    // Also catches a failed patch, as `get` then returns end of file. Exactly one character is
    // taken, because the next byte is already packed data.
    if (in.get() != '\n') Fail(file, "damaged sprite");
    return header;
}

/// Throws unless the packed pixels after the header are whole. Only the headers of the packed blocks are read, so that
/// a sprite that was cut short is found as it is loaded, as a missing one is, and not when it is first drawn.
void CheckPacking(const std::filesystem::path& file, std::ifstream& in, const SpriteHeader& header) {
    constexpr int kBlockHeaderSize = 3;
    constexpr int kRepeatedByte = 1;
    constexpr int kReserved = 3;
    constexpr int kChecksumSize = 4;

    // Taken before the read below moves the stream; from here on the position is counted by hand.
    std::uint64_t at = static_cast<std::uint64_t>(in.tellg());
    std::array<char, ZSTD_FRAMEHEADERSIZE_MAX> frameStart{};
    in.read(frameStart.data(), frameStart.size());
    ZSTD_frameHeader frame{};
    const std::size_t read = ZSTD_getFrameHeader(&frame, frameStart.data(), static_cast<std::size_t>(in.gcount()));
    const auto bytes = std::uint64_t{sizeof(Pixel)} * header.width * header.height;
    // Zero from zstd means that the frame's header was complete; other values are errors or a wish
    // for more bytes. The unpacked size it states must be exactly the picture's.
    if (read != 0 || frame.frameType != ZSTD_frame || frame.frameContentSize != bytes) Fail(file, "damaged sprite");
    // A small file may end within the read above, and the seeks and reads below would fail while
    // those flags stand.
    in.clear();

    at += frame.headerSize;
    for (bool last = false; !last;) {
        std::array<unsigned char, kBlockHeaderSize> block{};
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(block.data()), block.size())) Fail(file, "damaged sprite");
        // Three bytes, lowest first: bit 0 marks the last block, two bits give its kind, and the
        // rest its size. Bytes 69, 0, 0 mean last, kind 2, size 8, so `at` moves on by 11.
        const std::uint32_t word = block[0] | block[1] << 8U | block[2] << 16U;
        last = (word & 1U) != 0;
        const std::uint32_t kind = (word >> 1U) & 3U;
        if (kind == kReserved) Fail(file, "damaged sprite");
        // A repeated-byte block stores a single byte, and its size field tells how often to repeat
        // it.
        at += kBlockHeaderSize + (kind == kRepeatedByte ? 1 : word >> 3U);
    }
    if (frame.checksumFlag != 0) at += kChecksumSize;
    // The loop skips the blocks' contents, so only this shows a cut inside the last block. It also
    // refuses bytes after the frame.
    if (at != std::filesystem::file_size(file)) Fail(file, "damaged sprite");
}

/// All the pixels that follow the header, in one piece.
Bitmap Unpack(const std::filesystem::path& file, std::ifstream& in, const SpriteHeader& header) {
    std::string packed(std::filesystem::file_size(file) - static_cast<std::size_t>(in.tellg()), '\0');
    in.read(packed.data(), std::ssize(packed));

    Bitmap picture(header.width, header.height);
    const std::size_t size = picture.pixels.size() * sizeof(Pixel);
    // Error codes are huge numbers, so this one comparison catches both a failure and too few
    // pixels.
    if (ZSTD_decompress(picture.pixels.data(), size, packed.data(), packed.size()) != size) {
        Fail(file, "damaged sprite");
    }
    return picture;
}

}  // namespace

std::string PathOf(std::string_view spriteName) {
    // "ui/menu#play" becomes "art/ui/menu/play.sprite", and "ui/menu" becomes
    // "art/ui/menu.sprite".
    const std::size_t mark = spriteName.find('#');
    if (mark == std::string_view::npos) return fmt::format("art/{}.sprite", spriteName);
    return fmt::format("art/{}/{}.sprite", spriteName.substr(0, mark), spriteName.substr(mark + 1));
}

std::string IndexPathOf(std::string_view sheetName) {
    return fmt::format("art/{}.keys", sheetName);
}

// Width and height are taken from `picture`; those in `header` are ignored.
void Write(const std::filesystem::path& file, const SpriteHeader& header, const Bitmap& picture) {
    const std::size_t size = picture.pixels.size() * sizeof(Pixel);
    // The bound is zstd's worst case, so the output fits; the unused tail is cut off below.
    std::string packed(ZSTD_compressBound(size), '\0');
    const std::size_t used =
        ZSTD_compress(packed.data(), packed.size(), picture.pixels.data(), size, kCompressionLevel);
    if (ZSTD_isError(used) != 0) Fail(file, ZSTD_getErrorName(used));
    packed.resize(used);

    std::ofstream out(file, std::ios::binary);
    out << fmt::format("{} {} {} {} {} {} {} {} {}", kSignature, picture.width, picture.height, header.pixelsPerUnit,
                       header.left, header.top, header.sheetX, header.sheetY, header.patches.size());
    for (const auto& [area, solid] : header.patches) {
        // `:d` writes the flag as 0 or 1, which is what `>>` reads into a bool; plain `{}` would
        // write a word.
        out << fmt::format(" {} {} {} {} {:d}", area.x, area.y, area.width, area.height, solid);
    }
    // Flushing inside the test makes a late write error, such as a full disk, show here.
    if (!(out << '\n' << packed << std::flush)) Fail(file, "cannot be written");
}

SpriteHeader ReadHeader(const std::filesystem::path& file) {
    std::ifstream in;
    SpriteHeader header = Open(file, in);
    CheckPacking(file, in, header);
    return header;
}

Bitmap ReadPixels(const std::filesystem::path& file) {
    std::ifstream in;
    const SpriteHeader header = Open(file, in);
    return Unpack(file, in, header);
}

void ReadPixels(const std::filesystem::path& file, int rowsAtATime, const std::function<void(Bitmap&& band)>& take) {
    std::ifstream in;
    const SpriteHeader header = Open(file, in);
    // `Texture::Whole` asks for the largest int and so comes this way.
    if (rowsAtATime >= header.height) {
        take(Unpack(file, in, header));
        return;
    }
    if (rowsAtATime <= 0) throw std::invalid_argument("a band needs a row");

    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx);
    std::vector<char> packed(ZSTD_DStreamInSize());
    ZSTD_inBuffer input{packed.data(), 0, 0};
    // Starts above zero so that the first call enters the loop below.
    std::size_t wanted = 1;  // zero once the frame is whole
    const auto unpackInto = [&](ZSTD_outBuffer& output) {
        // Stops at a full band or at the frame's end. Packed bytes not yet used stay in `input`
        // for the next band.
        while (output.pos < output.size && wanted != 0) {
            if (input.pos == input.size) {
                in.read(packed.data(), std::ssize(packed));
                input = {packed.data(), static_cast<std::size_t>(in.gcount()), 0};
                if (input.size == 0) Fail(file, "damaged sprite");
            }
            wanted = ZSTD_decompressStream(unpacker.get(), &output, &input);
            if (ZSTD_isError(wanted) != 0) Fail(file, "damaged sprite");
        }
    };
    // A height of 100 in bands of 40 gives 40, 40 and 20 rows.
    for (int row = 0; row < header.height; row += rowsAtATime) {
        Bitmap band(header.width, std::min(rowsAtATime, header.height - row));
        ZSTD_outBuffer output{band.pixels.data(), band.pixels.size() * sizeof(Pixel), 0};
        unpackInto(output);
        if (output.pos < output.size) Fail(file, "damaged sprite");
        // Damage further on is found only later, so the taker may have had some bands before this
        // function throws.
        take(std::move(band));
    }
    // The frame must end with the last row, and hold no more pixels than that.
    std::array<char, 1> beyond{};
    // One byte of room lets the loop run once more: it can reach the frame's end, and any surplus
    // pixel data lands here.
    ZSTD_outBuffer rest{beyond.data(), beyond.size(), 0};
    unpackInto(rest);
    if (wanted != 0 || rest.pos != 0) Fail(file, "damaged sprite");
}

}  // namespace Platform::SpriteFile
