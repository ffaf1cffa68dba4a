#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct OggVorbis_File;

namespace Platform {

/// One baked take of a sound.
struct Recording {
    std::filesystem::path file;
    int channels = 1;
    int rate = 1;
    std::int64_t frames = 0;
    /// Empty when the recording is streamed from its file, as long ones always are.
    std::vector<std::int16_t> samples;

    /// Throws `ContentError`, naming the file.
    static Recording Open(const std::filesystem::path& file, bool decode);

    double seconds() const { return static_cast<double>(frames) / rate; }
};

/// Reads a recording's samples in order, from memory or from its file.
class RecordingReader {
public:
    struct CloseFile {
        void operator()(OggVorbis_File* file) const;
    };

    /// Throws `ContentError`.
    explicit RecordingReader(const Recording& recording);

    void Seek(std::int64_t frame);
    /// Fills as much of `out` as is left, and says how much that was.
    std::size_t Read(std::span<std::int16_t> out);

private:
    const Recording& recording;
    std::unique_ptr<OggVorbis_File, CloseFile> stream;
    std::size_t next = 0;
};

}  // namespace Platform
