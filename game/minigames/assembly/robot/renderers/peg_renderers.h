#pragma once

#include "game/minigames/assembly/robot/renderers/ikea_part_renderer.h"

namespace Vesk::MiniGames::Ikea::Renderers {

/// What pegs and fins share: each is pushed home once when it arrives at a hole.
class PushFitRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<PushFitRenderer>& type);

    Ref<SoundEmitter> detachAudio;

    bool connected = false;

    void OnBeginDrag(Vec3 position) override;
    void OnEndDrag(Controls::IDragSlot* slot) override;

protected:
    /// The start of the sequences' names, which "_in" and "_idle" complete; empty while the part is at no hole.
    virtual std::string sequenceStem() const = 0;
    virtual SoundEmitter* connectSound() const = 0;
};

/// Plays "peg1_hole2_in" for a peg of type 1 in a hole of type 2.
class PegRenderer : public PushFitRenderer {
public:
    static void Describe(Type<PegRenderer>& type);

    Ref<SoundEmitter> attachAudio;

protected:
    std::string sequenceStem() const override;
    SoundEmitter* connectSound() const override { return attachAudio; }
};

/// Plays "fin1_hole2_in" for a fin whose peg is in a hole of type 2.
class FinRenderer : public PushFitRenderer {
public:
    static void Describe(Type<FinRenderer>& type);

    Ref<SoundEmitter> connectAudio;

protected:
    std::string sequenceStem() const override;
    SoundEmitter* connectSound() const override { return connectAudio; }
};

}  // namespace Vesk::MiniGames::Ikea::Renderers
