#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_name.h"
#include "platform/render/texture.h"

namespace Platform {

/// The device's copies of the textures that are being drawn.
class TextureStore {
public:
    TextureStore();

    /// Makes ready every texture of a picture, unpacking the new ones side by side, and drops the copies of textures
    /// that are gone. When the copies outgrow their budget, those that were drawn longest ago go too, and above a
    /// smaller mark so do those that have not been drawn for some seconds.
    void Prepare(std::span<const DrawList> lists);
    /// A texture of the prepared lists; null is plain white. Tells whether the copy has smaller copies of itself.
    bool Bind(const Texture* texture, bool repeats);

private:
    struct Copy {
        GlName name;
        std::uint64_t revision = 0;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;  ///< the picture
        double lastDrawnAt = 0;       ///< seconds
        bool repeats = false;
        bool shrinks = false;
    };

    void Unpack(std::span<const Texture* const> textures);
    void Upload(const Texture& texture, const Bitmap& pixels);
    void UploadInBands(const Texture& texture);
    /// Readies the copy of a texture, bound, for its pixels.
    Copy& Receive(const Texture& texture);
    /// Tells whether it let any copy go.
    bool MakeRoom(std::size_t neededBytes);

    /// Whether the copies are kept in the device's order rather than ours.
    bool blueFirst;
    Texture white;
    std::map<std::weak_ptr<std::uint64_t>, Copy, std::owner_less<>> copies;
    std::uint64_t pictureCount = 0;
};

}  // namespace Platform
