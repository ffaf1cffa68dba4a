#include "platform/render/gl/texture_store.h"

#include <algorithm>
#include <deque>
#include <future>
#include <vector>

#include <GLES3/gl3.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/log.h"
#include "platform/render/gl/pixel_order.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

constexpr std::size_t kBudgetBytes = std::size_t{48} << 20;
/// Above this, copies that have not been drawn for a while are let go, such as a place the camera left.
constexpr std::size_t kRestingBytes = std::size_t{24} << 20;
constexpr double kUnusedSeconds = 4;
/// Sprites up to this size get smaller copies of themselves, and are too quickly unpacked to be worth a thread.
constexpr std::size_t kSmallBytes = std::size_t{400} * 400 * sizeof(Pixel);
/// A picture that is unpacked whole is in memory twice until it is sent; so is no larger one, which goes to the
/// device a band of rows at a time.
constexpr std::size_t kWholeBytes = std::size_t{2} << 20;
constexpr int kBandRows = 32;
constexpr std::size_t kUnpackedAtOnce = 2;

std::size_t BytesOf(const Texture& texture) {
    return sizeof(Pixel) * texture.width() * texture.height();
}

Bitmap Fetch(const Texture::Loader& loader, bool blueFirst) {
    try {
        Bitmap pixels = Texture::Whole(loader);
        if (blueFirst) PixelOrder::SwapRedAndBlue(pixels);
        return pixels;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {1, 1};
    }
}

/// Of an odd size, the row or column that is left over falls out in the middle, so that the picture does not shift.
int FirstOfPair(int index, int halfSize, int fullSize) {
    return 2 * index + (2 * index >= halfSize && fullSize > 1 ? fullSize % 2 : 0);
}

Bitmap Halved(const Bitmap& full) {
    Bitmap half(std::max(full.width / 2, 1), std::max(full.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int top = FirstOfPair(y, half.height, full.height);
        const int bottom = std::min(top + 1, full.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = FirstOfPair(x, half.width, full.width);
            const int right = std::min(left + 1, full.width - 1);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                const int sum = full.at(left, top).*channel + full.at(right, top).*channel +
                                full.at(left, bottom).*channel + full.at(right, bottom).*channel;
                half.at(x, y).*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// The smaller copies are made here: `glGenerateMipmap` first compiles shaders, which a start without a graphics card
/// cannot afford. The pixels are in the device's order.
void SendPixels(const Bitmap& pixels, bool withSmallerCopies, int level = 0) {
    glTexImage2D(GL_TEXTURE_2D, level, PixelOrder::InternalFormat(), pixels.width, pixels.height, 0,
                 PixelOrder::Format(), GL_UNSIGNED_BYTE, pixels.pixels.data());
    if (withSmallerCopies && pixels.pixels.size() > 1) SendPixels(Halved(pixels), true, level + 1);
}

/// What is freed as pictures come and go lies in holes that the allocator keeps for itself: it goes back to the system.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void SetRepeating(bool repeats) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

TextureStore::TextureStore() : blueFirst(PixelOrder::BlueFirst()), white(Bitmap(1, 1, {255, 255, 255, 255})) {}

void TextureStore::Prepare(std::span<const DrawList> lists) {
    ++pictureCount;
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });

    std::vector<const Texture*> packed;
    std::size_t neededBytes = 0;
    for (const DrawList& list : lists) {
        for (const DrawList::Batch& batch : list.batches()) {
            const Texture& texture = batch.state.texture ? *batch.state.texture : white;
            const auto [entry, isNew] = copies.try_emplace(texture.revision);
            entry->second.lastDrawn = pictureCount;
            entry->second.lastDrawnAt = Time::unscaledNow();
            if (isNew && texture.loader) {
                packed.push_back(&texture);
                neededBytes += BytesOf(texture);
            } else if (isNew || entry->second.revision != *texture.revision) {
                if (blueFirst) {
                    Bitmap pixels = texture.pixels;
                    PixelOrder::SwapRedAndBlue(pixels);
                    Upload(texture, pixels);
                } else {
                    Upload(texture, texture.pixels);
                }
            }
        }
    }
    const bool letGo = MakeRoom(neededBytes);
    if (!packed.empty()) Unpack(packed);
    if (letGo || !packed.empty()) GiveBackFreedMemory();
}

bool TextureStore::Bind(const Texture* texture, bool repeats) {
    Copy& copy = copies.find((texture ? *texture : white).revision)->second;
    glBindTexture(GL_TEXTURE_2D, copy.name.get());
    if (std::exchange(copy.repeats, repeats) != repeats) SetRepeating(repeats);
    return copy.shrinks;
}

void TextureStore::Unpack(std::span<const Texture* const> textures) {
    std::deque<std::pair<const Texture*, std::future<Bitmap>>> underWay;
    const auto finishOldest = [&] {
        Upload(*underWay.front().first, underWay.front().second.get());
        underWay.pop_front();
    };
    for (const Texture* texture : textures) {
        if (BytesOf(*texture) > kWholeBytes) {
            UploadInBands(*texture);
            continue;
        }
        if (BytesOf(*texture) <= kSmallBytes) {
            Upload(*texture, Fetch(texture->loader, blueFirst));
            continue;
        }
        if (underWay.size() == kUnpackedAtOnce) finishOldest();
        underWay.emplace_back(texture, std::async(std::launch::async, Fetch, std::cref(texture->loader), blueFirst));
    }
    while (!underWay.empty()) finishOldest();
}

void TextureStore::Upload(const Texture& texture, const Bitmap& pixels) {
    const Copy& copy = Receive(texture);
    SendPixels(pixels, copy.shrinks);
}

void TextureStore::UploadInBands(const Texture& texture) {
    Receive(texture);
    glTexImage2D(GL_TEXTURE_2D, 0, PixelOrder::InternalFormat(), texture.width(), texture.height(), 0,
                 PixelOrder::Format(), GL_UNSIGNED_BYTE, nullptr);
    int row = 0;
    try {
        texture.loader(kBandRows, [&](Bitmap&& band) {
            if (blueFirst) PixelOrder::SwapRedAndBlue(band);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, band.width, band.height, PixelOrder::Format(), GL_UNSIGNED_BYTE,
                            band.pixels.data());
            row += band.height;
        });
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        SendPixels(Bitmap(1, 1), false);
    }
}

TextureStore::Copy& TextureStore::Receive(const Texture& texture) {
    Copy& copy = copies[texture.revision];
    if (copy.name.get() == 0) copy.name = GlName(glGenTextures, glDeleteTextures);
    copy.revision = *texture.revision;
    copy.bytes = BytesOf(texture);

    glBindTexture(GL_TEXTURE_2D, copy.name.get());
    copy.shrinks = texture.loader && texture.shownSmaller() && copy.bytes < kSmallBytes;
    // Before the pixels: a driver sizes a new texture's memory by its filter, and the default one wants smaller copies.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, copy.shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    SetRepeating(copy.repeats);
    return copy;
}

bool TextureStore::MakeRoom(std::size_t neededBytes) {
    std::size_t total = neededBytes;
    for (const auto& [texture, copy] : copies) total += copy.bytes;
    const double unusedSince = Time::unscaledNow() - kUnusedSeconds;
    bool letGo = false;
    while (total > kRestingBytes) {
        const auto oldest = std::ranges::min_element(copies, {}, [](auto& entry) { return entry.second.lastDrawn; });
        if (oldest == copies.end() || oldest->second.lastDrawn == pictureCount) break;
        if (total <= kBudgetBytes && oldest->second.lastDrawnAt > unusedSince) break;
        total -= oldest->second.bytes;
        copies.erase(oldest);
        letGo = true;
    }
    return letGo;
}

}  // namespace Platform
