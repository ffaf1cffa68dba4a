#pragma once

#include <memory>
#include <vector>

namespace Platform {

struct Recording;
class Voice;

/// The sound device and the voices that it is mixing.
class Speakers {
public:
    /// Null, with a warning, on a machine that has no sound.
    static std::unique_ptr<Speakers> OpenDevice();
    /// A device that mixes into memory, exactly as far as each update asks.
    static std::unique_ptr<Speakers> OpenLoopback(int rate);

    Speakers();
    ~Speakers();

    /// The voice lasts until it has ended or been hushed. There is none when too many sound at once.
    std::weak_ptr<Voice> Add(std::shared_ptr<const Recording> recording, double fromSeconds, bool loop);
    void Update(float seconds);
    std::vector<float> TakeCapture();

private:
    struct Device;

    void Capture(float seconds);

    std::unique_ptr<Device> device;
    std::vector<std::shared_ptr<Voice>> voices;
    int captureRate = 0;
    double framesOwed = 0;
    std::vector<float> captured;
};

}  // namespace Platform
