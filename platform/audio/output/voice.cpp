#include "platform/audio/output/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <AL/al.h>

namespace Platform {
namespace {

constexpr std::size_t kChunkSamples = 8192;
/// More than a second even of stereo, which outlasts the longest frame of a level change.
constexpr std::size_t kChunksAhead = 10;
/// Spreads the decoding at the start of a tune over a few frames.
constexpr int kChunksPerUpdate = 3;
constexpr std::size_t kEaseInSamples = 256;
/// The mixer glides to a new gain; by this time it has arrived.
constexpr float kHushSeconds = 0.1f;

int Property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

Voice::Voice(std::shared_ptr<const Recording> recording, double fromSeconds, bool loop)
    : recording(std::move(recording)), reader(*this->recording), loop(loop), easeIn(loop || fromSeconds > 0) {
    if (fromSeconds > 0) reader.Seek(std::llround(fromSeconds * this->recording->rate));
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(queued.size()), queued.data());
}

void Voice::Shape(float gain, float speed, float pan) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, speed);
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

void Voice::Hush() {
    hushed = true;
    alSourcef(source, AL_GAIN, 0);
}

bool Voice::Update(float seconds) {
    if (hushed) return std::exchange(hushedFor, hushedFor + seconds) < kHushSeconds;
    // Asked first: a source that stops after the reclaim would otherwise start over with chunks it has played.
    const bool running = Property(source, AL_SOURCE_STATE) == AL_PLAYING;
    Reclaim();
    for (int i = 0; i < kChunksPerUpdate && queued.size() < kChunksAhead; ++i) {
        if (!QueueChunk()) break;
    }
    if (!running && !queued.empty()) alSourcePlay(source);
    return !queued.empty();
}

void Voice::Reclaim() {
    const int played = Property(source, AL_BUFFERS_PROCESSED);
    if (played == 0) return;
    alSourceUnqueueBuffers(source, played, queued.data());
    alDeleteBuffers(played, queued.data());
    queued.erase(queued.begin(), queued.begin() + played);
}

bool Voice::QueueChunk() {
    std::array<std::int16_t, kChunkSamples> chunk;
    std::size_t count = reader.Read(chunk);
    while (loop && count < chunk.size()) {
        reader.Seek(0);
        const std::size_t more = reader.Read(std::span(chunk).subspan(count));
        if (more == 0) break;
        count += more;
    }
    if (count == 0) return false;
    if (std::exchange(easeIn, false)) {
        for (std::size_t i = 0; i < std::min(count, kEaseInSamples); ++i) {
            chunk[i] = static_cast<std::int16_t>(chunk[i] * static_cast<float>(i) / kEaseInSamples);
        }
    }
    ALuint& buffer = queued.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, recording->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, chunk.data(),
                 static_cast<ALsizei>(count * sizeof(std::int16_t)), recording->rate);
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

}  // namespace Platform
