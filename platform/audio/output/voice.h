#pragma once

#include <memory>
#include <vector>

#include "platform/audio/recording.h"

namespace Platform {

/// A recording on its way to the device, which is kept supplied a little ahead of what is heard.
class Voice {
public:
    /// Throws `ContentError` when the recording's file has become unreadable.
    Voice(std::shared_ptr<const Recording> recording, double fromSeconds, bool loop);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// `pan` runs from -1, left, to 1.
    void Shape(float gain, float speed, float pan);
    /// Falls silent for good, without the click that cutting the wave would make.
    void Hush();
    /// False once there is nothing more to hear.
    bool Update(float seconds);

private:
    void Reclaim();
    bool QueueChunk();

    std::shared_ptr<const Recording> recording;
    RecordingReader reader;
    bool loop;
    bool easeIn;
    unsigned source = 0;
    std::vector<unsigned> queued;
    bool hushed = false;
    float hushedFor = 0;
};

}  // namespace Platform
