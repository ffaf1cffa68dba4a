/*
 * Opens an OpenAL device, owns the voices playing on it and drops each one whose `Update` says it
 * has ended. A loopback device renders nothing by itself: `Update` lets `Capture` mix the elapsed
 * time into memory, and `TakeCapture` hands it over.
 */
#include "platform/audio/output/speakers.h"

#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/assets/content.h"
#include "platform/audio/output/voice.h"
#include "platform/core/log.h"

namespace Platform {

constexpr std::size_t kMostVoices = 64;

struct Speakers::Device {
    Device(ALCdevice* handle, const ALCint* attributes)
        : handle(handle), context(handle ? alcCreateContext(handle, attributes) : nullptr) {
        // The OpenAL calls in `Voice` name no context and act on the current one.
        if (context) alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (context) {
            // A context has to be released before it is destroyed, and destroyed before its device
            // is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
};

Speakers::Speakers() = default;
// `voices` is declared after `device` and so destroyed first, while the context that holds their
// sources still exists.
Speakers::~Speakers() = default;

std::unique_ptr<Speakers> Speakers::OpenDevice() {
    // The picture is flat, so headphones get plain stereo too.
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto speakers = std::make_unique<Speakers>();
    speakers->device = std::make_unique<Device>(alcOpenDevice(nullptr), kAttributes);
    if (speakers->device->context) return speakers;
    Log::Warning("There is no sound device: playing in silence");
    return nullptr;
}

std::unique_ptr<Speakers> Speakers::OpenLoopback(int rate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    auto speakers = std::make_unique<Speakers>();
    speakers->device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!speakers->device->context) throw std::runtime_error("Cannot open the loopback sound device");
    speakers->captureRate = rate;
    return speakers;
}

std::weak_ptr<Voice> Speakers::Add(std::shared_ptr<const Recording> recording, double fromSeconds, bool loop) {
    // The limit turns away only sounds that do not loop; a loop is added even beyond it.
    if (voices.size() >= kMostVoices && !loop) return {};
    try {
        return voices.emplace_back(std::make_shared<Voice>(std::move(recording), fromSeconds, loop));
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

void Speakers::Update(float seconds) {
    // Voices queue their next chunks before `Capture` mixes, so those chunks can be part of this
    // step.
    std::erase_if(voices, [seconds](const auto& voice) { return !voice->Update(seconds); });
    if (captureRate > 0) Capture(seconds);
}

void Speakers::Capture(float seconds) {
    framesOwed += static_cast<double>(seconds) * captureRate;
    const auto frames = static_cast<std::size_t>(std::llround(framesOwed));
    // The rounding error carries over, so the capture keeps time. At 44100 Hz, steps of 1/32 s owe
    // 1378.125 frames: three give 1378 and the fourth gives 1379.
    framesOwed -= static_cast<double>(frames);
    const std::size_t first = captured.size();
    // Two samples per frame, as the loopback format is stereo.
    captured.resize(first + 2 * frames);
    if (frames > 0) alcRenderSamplesSOFT(device->handle, captured.data() + first, static_cast<ALCsizei>(frames));
}

std::vector<float> Speakers::TakeCapture() {
    return std::exchange(captured, {});
}

}  // namespace Platform
