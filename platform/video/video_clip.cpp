/*
 * Reads a whole Ogg file and splits it into packets, which stay compressed: the first three become
 * the headers, the rest the frames. The decoder then reads size and frame rate from those headers,
 * so they must be stored first.
 */
#include "platform/video/video_clip.h"

#include <fmt/core.h>
#include <ogg/ogg.h>

#include "platform/assets/content.h"
#include "platform/core/files.h"
#include "platform/video/video_decoder.h"

namespace Platform {
namespace {

constexpr std::ptrdiff_t kHeaderPackets = 3;

/// Takes the packets out of an Ogg file of one stream.
std::vector<VideoClip::Packet> Unwrap(const std::string& bytes) {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    // The states start zeroed, so the guards may clear them even if nothing was set up before a
    // throw.
    const std::unique_ptr<ogg_sync_state, int (*)(ogg_sync_state*)> syncGuard(&sync, ogg_sync_clear);
    const std::unique_ptr<ogg_stream_state, int (*)(ogg_stream_state*)> streamGuard(&stream, ogg_stream_clear);
    ogg_sync_init(&sync);
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, std::ssize(bytes)));
    ogg_sync_wrote(&sync, std::ssize(bytes));

    std::vector<VideoClip::Packet> packets;
    for (ogg_page page{}; ogg_sync_pageout(&sync, &page) == 1;) {
        // True until the first page supplies the stream's serial number.
        if (ogg_stream_check(&stream) != 0) ogg_stream_init(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet{}; ogg_stream_packetout(&stream, &packet) == 1;) {
            // Copied, because libogg reuses its packet memory.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
        // Demands the end mark and at least one frame, so a file cut short throws instead of
        // playing in part.
        if (ogg_page_eos(&page) != 0 && std::ssize(packets) > kHeaderPackets) return packets;
    }
    throw std::runtime_error("the file is damaged");
}

}  // namespace

Asset<VideoClip> VideoClip::Load(std::string_view name) try {
    const std::vector<Packet> packets = Unwrap(Files::Read(Content::BakedPath(fmt::format("videos/{}.ogv", name))));
    auto clip = std::make_shared<VideoClip>();
    clip->name = name;
    clip->headers.assign(packets.begin(), packets.begin() + kHeaderPackets);
    clip->frames.assign(packets.begin() + kHeaderPackets, packets.end());
    VideoDecoder::ReadFormat(*clip);
    return clip;
} catch (const std::runtime_error& error) {
    throw ContentError(fmt::format("video \"{}\": {}", name, error.what()));
}

}  // namespace Platform
