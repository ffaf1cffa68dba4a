#include "platform/render/gl/texture_store.h"

#include <algorithm>
#include <deque>
#include <future>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/core/log.h"

namespace Platform {
namespace {

constexpr std::size_t kBudgetBytes = std::size_t{48} << 20;
/// Sprites up to this size get smaller copies of themselves, and are too quickly unpacked to be worth a thread.
constexpr std::size_t kSmallBytes = std::size_t{400} * 400 * sizeof(Pixel);
/// Each picture that is being unpacked is in memory twice.
constexpr std::size_t kUnpackedAtOnce = 2;

std::size_t BytesOf(const Texture& texture) {
    return sizeof(Pixel) * texture.width() * texture.height();
}

Bitmap Fetch(const Texture::Loader& loader) {
    try {
        return loader();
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
/// cannot afford.
void SendPixels(const Bitmap& pixels, bool withSmallerCopies, int level = 0) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.pixels.data());
    if (withSmallerCopies && pixels.pixels.size() > 1) SendPixels(Halved(pixels), true, level + 1);
}

void SetRepeating(bool repeats) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

TextureStore::TextureStore() : white(Bitmap(1, 1, {255, 255, 255, 255})) {}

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
            if (isNew && texture.loader) {
                packed.push_back(&texture);
                neededBytes += BytesOf(texture);
            } else if (isNew || entry->second.revision != *texture.revision) {
                Upload(texture, texture.pixels);
            }
        }
    }
    if (packed.empty()) return;
    MakeRoom(neededBytes);
    Unpack(packed);
}

void TextureStore::Bind(const Texture* texture, bool repeats) {
    Copy& copy = copies.find((texture ? *texture : white).revision)->second;
    glBindTexture(GL_TEXTURE_2D, copy.name.get());
    if (std::exchange(copy.repeats, repeats) != repeats) SetRepeating(repeats);
}

void TextureStore::Unpack(std::span<const Texture* const> textures) {
    std::deque<std::pair<const Texture*, std::future<Bitmap>>> underWay;
    const auto finishOldest = [&] {
        Upload(*underWay.front().first, underWay.front().second.get());
        underWay.pop_front();
    };
    for (const Texture* texture : textures) {
        if (BytesOf(*texture) <= kSmallBytes) {
            Upload(*texture, Fetch(texture->loader));
            continue;
        }
        if (underWay.size() == kUnpackedAtOnce) finishOldest();
        underWay.emplace_back(texture, std::async(std::launch::async, Fetch, std::cref(texture->loader)));
    }
    while (!underWay.empty()) finishOldest();
}

void TextureStore::Upload(const Texture& texture, const Bitmap& pixels) {
    Copy& copy = copies[texture.revision];
    if (copy.name.get() == 0) copy.name = GlName(glGenTextures, glDeleteTextures);
    copy.revision = *texture.revision;
    copy.bytes = BytesOf(texture);

    glBindTexture(GL_TEXTURE_2D, copy.name.get());
    const bool shrinks = texture.loader && copy.bytes < kSmallBytes;
    // Before the pixels: a driver sizes a new texture's memory by its filter, and the default one wants smaller copies.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    SendPixels(pixels, shrinks);
    SetRepeating(copy.repeats);
}

void TextureStore::MakeRoom(std::size_t neededBytes) {
    std::size_t total = neededBytes;
    for (const auto& [texture, copy] : copies) total += copy.bytes;
    while (total > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(copies, {}, [](auto& entry) { return entry.second.lastDrawn; });
        if (oldest->second.lastDrawn == pictureCount) return;
        total -= oldest->second.bytes;
        copies.erase(oldest);
    }
}

}  // namespace Platform
