#pragma once

#include "framework/core/save/savable.h"

namespace Platform {
class SoundEmitter;
}

namespace Tarnwick::Audio {

/// One emitter's entry in the "audio" record: whether it plays, and the values of its authored parameters.
class SonikParametersSerializer : public Save::ISavable {
public:
    explicit SonikParametersSerializer(SoundEmitter& eventEmitter) : eventEmitter(eventEmitter) {}

    std::string key() const;
    bool shouldSerialize() const override { return true; }
    Json ToDict() const override;
    void FromDict(const Json& record) override;

private:
    SoundEmitter& eventEmitter;
};

}  // namespace Tarnwick::Audio
