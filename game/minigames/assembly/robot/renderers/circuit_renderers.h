#pragma once

#include "game/minigames/assembly/robot/renderers/ikea_part_renderer.h"

namespace Vesk::MiniGames::Ikea::Renderers {

/// Opens, closes and lights the circuit box through a timeline, whose markers last as long as the clip's sequences.
class CircuitBoxRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<CircuitBoxRenderer>& type);

    Ref<Tarnwick::Timeline::TimelineController> timelineController;
    Ref<SoundEmitter> openBoxAudio;
    Ref<SoundEmitter> closeBoxAudioWithCurrent;
    Ref<SoundEmitter> closeBoxAudioNoCurrent;
    Ref<SoundEmitter> circuitAudioCurrent;

    void OnChange() override;
    void OnInteraction(IkeaPart* other) override;

private:
    Parts::CircuitBox& box() const;
    void RestClosed();
    Routine Open();
    Routine Close();
    Routine RunMarker(std::string marker, float pause = 0);
};

/// The cables that leave the circuit box, which glow while it has power.
class OutWiresRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<OutWiresRenderer>& type);

    Ref<SoundEmitter> powerOnAudio;
    Ref<SoundEmitter> powerOffAudio;

    bool isOn = false;
    /// False in the first frame, whose state makes no sound.
    bool init = false;

protected:
    void OnFrame() override;
};

/// Fades a picture in behind a slot while it holds something.
class PlacementRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<PlacementRenderer>& type);

    // These two are kept for the scene's author; nothing drives them.
    Ref<Node> connectedGO;
    Ref<Node> emptyGO;
    Ref<SpriteRenderer> connectedBG;
    float connectedAlpha = 0.6f;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Vesk::MiniGames::Ikea::Renderers
