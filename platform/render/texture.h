#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/bitmap.h"

namespace Platform {

/// Pixels to draw with. A texture belongs to no graphics device: one takes its copy when the texture is first drawn,
/// and drops it when the texture goes. Draw lists point at their textures, so keep one until the frame is drawn.
class Texture {
public:
    /// Hands on the pixels a band of rows at a time, top first. A band is as wide as the picture and has as many rows
    /// as are asked for, or those that are left; the taker may keep it.
    using Loader = std::function<void(int rowsAtATime, const std::function<void(Bitmap&& band)>& take)>;

    /// All of a loader's pixels in one piece.
    static Bitmap Whole(const Loader& loader);

    /// Pixels that stay in memory and may change: a glyph atlas, a video frame.
    explicit Texture(Bitmap pixels);
    /// Pixels that are fetched, on any thread, only when a device needs them. `shownSmaller` says whether the picture
    /// is ever drawn at less than its own size, and so is worth smaller copies of itself.
    Texture(int width, int height, Loader loader, bool shownSmaller = true);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    /// The pixels in memory, to write to; the change shows from the next picture on. Keep their size.
    Bitmap& Edit();

    /// Tells this texture from any other, even from one made later at the same address; it expires with the texture.
    std::weak_ptr<const std::uint64_t> identity() const { return revision; }
    /// How often its pixels were edited.
    std::uint64_t edits() const { return *revision; }
    bool shownSmaller() const { return shownSmaller_; }

private:
    friend class TextureStore;

    int width_;
    int height_;
    Bitmap pixels;
    Loader loader;
    bool shownSmaller_ = true;
    /// Counts the edits. Its address is this texture's identity, and a weak pointer to it tells when it is gone.
    std::shared_ptr<std::uint64_t> revision = std::make_shared<std::uint64_t>(0);
};

}  // namespace Platform
