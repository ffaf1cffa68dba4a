#pragma once

#include <memory>
#include <string>

#include <theora/theoraenc.h>

#include "platform/render/bitmap.h"

namespace Bake {

/// Packs pictures into the bytes of an Ogg Theora file.
class TheoraWriter {
public:
    /// Width and height are multiples of 16.
    TheoraWriter(int width, int height, int rate);
    ~TheoraWriter() { ogg_stream_clear(&stream); }
    TheoraWriter(const TheoraWriter&) = delete;
    TheoraWriter& operator=(const TheoraWriter&) = delete;

    void Add(const Platform::Bitmap& picture, bool isLast);
    const std::string& bytes() const { return file; }

private:
    void Write(ogg_packet& packet);

    std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> encoder;
    ogg_stream_state stream{};
    std::string file;
};

}  // namespace Bake
