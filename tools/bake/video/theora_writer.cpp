/*
 * Compresses pictures to Theora and packs them into an Ogg stream held in memory. The constructor
 * sets up the encoder and writes the headers, which must come before any picture. Add then splits
 * a picture into planes, encodes it and passes the resulting packets to Write, which appends them
 * to the file's bytes as pages.
 */
#include "tools/bake/video/theora_writer.h"

#include <stdexcept>
#include <vector>

#include "platform/video/ycbcr.h"

namespace Bake {
namespace {

using Platform::YCbCr;

constexpr int kQuality = 54;  // of 63
constexpr int kSpeedLevel = 1;

// The caller owns the result and frees it with th_encode_free.
th_enc_ctx* CreateEncoder(int width, int height, int rate) {
    th_info info;
    th_info_init(&info);
    // The picture fills the whole coded frame, and Theora wants that in multiples of 16.
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = rate;
    info.fps_denominator = 1;
    // One colour sample for each 2 by 2 pixels, which is the layout that Planes produces.
    info.pixel_fmt = TH_PF_420;
    info.quality = kQuality;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    if (!encoder) throw std::runtime_error("the encoder refuses this size or rate");
    int speed = kSpeedLevel;
    th_encode_ctl(encoder, TH_ENCCTL_SET_SPLEVEL, &speed, sizeof speed);
    return encoder;
}

/// A picture's light at full size, and its colour at half.
struct Planes {
    explicit Planes(const Platform::Bitmap& picture) {
        light.reserve(picture.pixels.size());
        for (const Platform::Pixel pixel : picture.pixels) light.push_back(YCbCr::From(pixel).y);
        for (int y = 0; y < picture.height; y += 2) {
            for (int x = 0; x < picture.width; x += 2) {
                const YCbCr one = YCbCr::From(picture.at(x, y));
                // Averages two diagonal pixels of each 2 by 2 square to stand for all four.
                // Reading x + 1 and y + 1 needs an even width and height. A picture of 64 by 48
                // gives 3072 light values and 768 of each colour.
                const YCbCr other = YCbCr::From(picture.at(x + 1, y + 1));
                blue.push_back((one.cb + other.cb) / 2);
                red.push_back((one.cr + other.cr) / 2);
            }
        }
    }

    std::vector<unsigned char> light, blue, red;
};

}  // namespace

TheoraWriter::TheoraWriter(int width, int height, int rate)
    : encoder(CreateEncoder(width, height, rate), th_encode_free) {
    ogg_stream_init(&stream, 1);
    th_comment noComments{};
    for (ogg_packet packet{}; th_encode_flushheader(encoder.get(), &noComments, &packet) > 0;) Write(packet);
}

void TheoraWriter::Add(const Platform::Bitmap& picture, bool isLast) {
    Planes planes(picture);
    const int width = picture.width;
    const int height = picture.height;
    // Planes go in the order Y, Cb, Cr, each with its width, height and bytes per row. The buffer
    // only points into planes, which must live until the picture is handed over.
    th_ycbcr_buffer buffer = {{width, height, width, planes.light.data()},
                              {width / 2, height / 2, width / 2, planes.blue.data()},
                              {width / 2, height / 2, width / 2, planes.red.data()}};
    if (th_encode_ycbcr_in(encoder.get(), buffer) != 0) throw std::runtime_error("the encoder refuses a picture");
    // The flag on the last picture makes the encoder mark the end of the stream in its packet.
    for (ogg_packet packet{}; th_encode_packetout(encoder.get(), isLast ? 1 : 0, &packet) > 0;) Write(packet);
}

void TheoraWriter::Write(ogg_packet& packet) {
    ogg_stream_packetin(&stream, &packet);
    // Flushing after each packet starts the next one on a fresh page, as Theora's headers need
    // before the first picture.
    for (ogg_page page{}; ogg_stream_flush(&stream, &page) != 0;) {
        file.append(page.header, page.header + page.header_len);
        file.append(page.body, page.body + page.body_len);
    }
}

}  // namespace Bake
