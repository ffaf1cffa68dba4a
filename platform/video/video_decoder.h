#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/video/video_clip.h"

struct th_dec_ctx;

namespace Platform {

/// Unpacks a clip's frames into a texture, going forwards.
class VideoDecoder {
public:
    /// Fills in the clip's size and rate from its headers. Throws when they are not those of a video we can play.
    static void ReadFormat(VideoClip& clip);

    explicit VideoDecoder(Asset<VideoClip> video);

    /// The picture at that time. Frames before the last key frame are passed over, not unpacked.
    const Texture& PictureAt(double seconds);

private:
    void CopyPicture();

    Asset<VideoClip> clip;
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> context;
    int left = 0;  // of the picture within the coded frame
    int top = 0;
    int nextFrame = 0;
    Texture picture;
};

}  // namespace Platform
