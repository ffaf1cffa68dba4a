/*
 * Opens Ogg Vorbis files and reads their samples in order as 16-bit integers. `Open` checks a
 * file's header and may decode a short one into memory. A reader settles when it is built whether
 * to copy from `samples` or to decode from the file, by whether `samples` is empty. It keeps a
 * reference to the recording, which must therefore outlive it.
 */
#include "platform/audio/recording.h"

#include <algorithm>
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/assets/content.h"

namespace Platform {
namespace {

/// Anything longer is streamed, so that music takes no memory to speak of.
constexpr double kLongestDecoded = 4;

std::unique_ptr<OggVorbis_File, RecordingReader::CloseFile> OpenStream(const std::filesystem::path& file) {
    auto stream = std::make_unique<OggVorbis_File>();
    // After a failed open there is nothing to clear, so the plain pointer just frees the struct.
    // Only an opened stream is handed over to `CloseFile`.
    if (ov_fopen(file.c_str(), stream.get()) != 0) throw ContentError("Cannot read the sound " + file.string());
    return {stream.release(), {}};
}

}  // namespace

Recording Recording::Open(const std::filesystem::path& file, bool decode) {
    const auto stream = OpenStream(file);
    const vorbis_info& info = *ov_info(stream.get(), -1);
    Recording recording{file, info.channels, static_cast<int>(info.rate), ov_pcm_total(stream.get(), -1)};
    if (recording.channels > 2 || recording.frames <= 0) throw ContentError("Cannot play the sound " + file.string());
    if (decode && recording.seconds() <= kLongestDecoded) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(recording.frames * recording.channels));
        // `recording.samples` is still empty here, which makes this reader decode from the file.
        // Filling a separate vector and moving it in afterwards keeps that true.
        RecordingReader(recording).Read(samples);
        recording.samples = std::move(samples);
    }
    return recording;
}

void RecordingReader::CloseFile::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

RecordingReader::RecordingReader(const Recording& recording) : recording(recording) {
    if (recording.samples.empty()) stream = OpenStream(recording.file);
}

void RecordingReader::Seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, recording.frames);
    // `next` counts samples, not frames: frame 100 of a stereo recording is sample 200.
    next = static_cast<std::size_t>(frame * recording.channels);
    if (stream) ov_pcm_seek(stream.get(), frame);
}

std::size_t RecordingReader::Read(std::span<std::int16_t> out) {
    if (!stream) {
        const std::size_t count = std::min(out.size(), recording.samples.size() - next);
        std::copy_n(recording.samples.data() + next, count, out.data());
        next += count;
        return count;
    }
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;
    std::size_t count = 0;
    // One `ov_read` may deliver far less than was asked for, so it is repeated until `out` is
    // full. Zero at the end of the file and a negative error code both end the loop.
    while (count < out.size()) {
        const auto room = out.subspan(count);
        const long bytes =
            ov_read(stream.get(), reinterpret_cast<char*>(room.data()), static_cast<int>(room.size_bytes()), kBigEndian,
                    sizeof(std::int16_t), kSigned, nullptr);
        if (bytes <= 0) break;
        count += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    }
    return count;
}

}  // namespace Platform
