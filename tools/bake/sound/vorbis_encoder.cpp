/*
 * Encodes channels of samples into an Ogg Vorbis file held in memory. Samples pass from the
 * analysis state through blocks to packets, and the Ogg stream gathers the packets into pages that
 * are appended to a string. The headers are written on construction, then come the chunks of
 * samples, and Finish ends the stream.
 */
#include "tools/bake/sound/vorbis_encoder.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace Bake::Sound {
namespace {

/// The codec's state for one file.
class Encoder {
public:
    explicit Encoder(size_t channels) {
        constexpr float kQuality = 0.6f;
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, static_cast<long>(channels), kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses this format");
        }
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }
    // The libraries' structs own memory that the destructor frees, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        // Clears in the reverse order of setup, as the block and the analysis state build on the
        // info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }

    void Write(const std::vector<Signal>& channels, size_t first, size_t count) {
        // The library lends one buffer per channel; Encode then tells it how many samples were
        // filled in.
        float** input = vorbis_analysis_buffer(&analysis, static_cast<int>(count));
        for (size_t i = 0; i < channels.size(); ++i) std::copy_n(channels[i].data() + first, count, input[i]);
        Encode(count);
    }

    std::string Finish() {
        // A count of 0 tells the library that the input is over, so it hands out the remaining
        // blocks and marks the last packet.
        Encode(0);
        Flush();
        // Gives the bytes away, so this is the encoder's last call.
        return std::move(bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis in Ogg requires the sound to begin on a fresh page after the headers.
        Flush();
    }

    void Encode(size_t count) {
        vorbis_analysis_wrote(&analysis, static_cast<int>(count));
        // Blocks overlap and vary in size, so one write may yield none or several.
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&analysis, &packet) == 1) ogg_stream_packetin(&stream, &packet);
        }
    }

    void Flush() {
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

}  // namespace

std::string EncodeVorbis(const std::vector<Signal>& channels) {
    constexpr size_t kChunk = 4096;
    Encoder encoder(channels.size());
    const size_t length = channels.front().size();
    // 10000 samples go in as 4096, 4096 and 1808, which keeps the library's buffer small.
    for (size_t first = 0; first < length; first += kChunk)
        encoder.Write(channels, first, std::min(kChunk, length - first));
    return encoder.Finish();
}

}  // namespace Bake::Sound
