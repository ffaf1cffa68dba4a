/*
 * Decodes Theora packets in order and converts the latest frame to pixels. Header packets are
 * parsed once for a clip's format and again for each decoder. `nextFrame` marks how far decoding
 * has come, and it only moves forward.
 */
#include "platform/video/video_decoder.h"

#include <algorithm>
#include <stdexcept>

#include <theora/theoradec.h>

#include "platform/math/scalar.h"
#include "platform/video/ycbcr.h"

namespace Platform {
namespace {

constexpr unsigned kLargestSide = 4096;

// Borrows the bytes, so the packet must not outlive them.
ogg_packet View(VideoClip::Packet& bytes) {
    return {.packet = bytes.data(), .bytes = std::ssize(bytes)};
}

/// What the header packets of a clip say.
struct Headers {
    Headers() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    // The Theora structures own memory that a copy would free twice.
    Headers(const Headers&) = delete;
    Headers& operator=(const Headers&) = delete;
    ~Headers() {
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    void Read(VideoClip& clip) {
        for (VideoClip::Packet& bytes : clip.headers) {
            ogg_packet packet = View(bytes);
            // libtheora accepts the first header only with this mark.
            packet.b_o_s = &bytes == &clip.headers.front() ? 1 : 0;
            if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) throw std::runtime_error("it is not Theora");
        }
        // `CopyPicture` halves colour coordinates both ways, which fits 4:2:0 alone.
        if (info.pixel_fmt != TH_PF_420 || std::max(info.frame_width, info.frame_height) > kLargestSide) {
            throw std::runtime_error("its size or pixel format is not supported");
        }
    }

    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
};

}  // namespace

void VideoDecoder::ReadFormat(VideoClip& clip) {
    Headers headers;
    headers.Read(clip);
    clip.width = static_cast<int>(headers.info.pic_width);
    clip.height = static_cast<int>(headers.info.pic_height);
    clip.frameRate = static_cast<double>(headers.info.fps_numerator) / headers.info.fps_denominator;
}

VideoDecoder::VideoDecoder(Asset<VideoClip> video)
    : clip(std::move(video)), context(nullptr, th_decode_free), picture(Bitmap(clip->width, clip->height)) {
    Headers headers;
    headers.Read(*clip);
    context.reset(th_decode_alloc(&headers.info, headers.setup));
    if (!context) throw std::runtime_error("video \"" + clip->name + "\" cannot be decoded");
    left = static_cast<int>(headers.info.pic_x);
    top = static_cast<int>(headers.info.pic_y);
}

const Texture& VideoDecoder::PictureAt(double seconds) {
    // A time past the end keeps the last frame.
    const int wanted = std::min(FloorToInt(seconds * clip->frameRate), static_cast<int>(clip->frames.size()) - 1);
    int first = wanted;
    // Looks back for a key frame, which needs no earlier ones. With 10 next, 50 wanted and a key
    // frame at 32, decoding skips to 32; without one it runs from 10. An earlier time decodes
    // nothing and returns the current picture.
    for (; first > nextFrame; --first) {
        ogg_packet packet = View(clip->frames[first]);
        if (th_packet_iskeyframe(&packet) == 1) break;
    }

    bool changed = false;
    for (nextFrame = std::max(nextFrame, first); nextFrame <= wanted; ++nextFrame) {
        // A repeated frame, like one that cannot be unpacked, leaves the picture as it is.
        const ogg_packet packet = View(clip->frames[nextFrame]);
        changed |= th_decode_packetin(context.get(), &packet, nullptr) == 0;
    }
    // Converts once, however many frames were caught up.
    if (changed) CopyPicture();
    return picture;
}

void VideoDecoder::CopyPicture() {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(context.get(), planes);
    const auto row = [&](int plane, std::ptrdiff_t y) { return planes[plane].data + y * planes[plane].stride; };
    Bitmap& pixels = picture.Edit();
    for (int y = 0; y < pixels.height; ++y) {
        const unsigned char* light = row(0, top + y);
        const unsigned char* blue = row(1, (top + y) / 2);
        const unsigned char* red = row(2, (top + y) / 2);
        // The offset is added before halving: with `left` 3, x 1 reads brightness 4 and colour 2,
        // where halving each part first would give 1.
        for (int x = 0, from = left; x < pixels.width; ++x, ++from) {
            pixels.at(x, y) = YCbCr{light[from], blue[from / 2], red[from / 2]}.ToPixel();
        }
    }
}

}  // namespace Platform
