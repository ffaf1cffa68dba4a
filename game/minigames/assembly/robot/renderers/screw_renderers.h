#pragma once

#include "game/minigames/assembly/robot/renderers/ikea_part_renderer.h"

namespace Vesk::MiniGames::Ikea::Renderers {

/// Stands a screw in its hole, and turns it in and out: "screw1_to_box", "screw1_in" and "screw1_out" for hole 1.
class ScrewRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<ScrewRenderer>& type);

    Ref<SoundEmitter> screwInAudio;
    Ref<SoundEmitter> unscrewAudio;
    Ref<SoundEmitter> screwPutInHoleAudio;

    bool connected = false;

    void OnChange() override;
    void OnBeginDrag(Vec3 position) override;
    void OnEndDrag(Controls::IDragSlot* slot) override;
    void OnInteraction(IkeaPart* other) override;
};

/// Shows whether a hole's screw still has to be driven in.
class ScrewStateSelection : public IkeaPartRenderer {
public:
    static void Describe(Type<ScrewStateSelection>& type);

    /// Also shown while the hole is empty.
    Ref<Node> screwedSelection;
    Ref<Node> unscrewedSelection;

protected:
    void OnFrame() override;
};

/// Shows a tool in hand or at work. A tool has no shadow.
class ToolRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<ToolRenderer>& type);

    Ref<SoundEmitter> takeToolAudio;
    Ref<SoundEmitter> putToolAudio;

    void OnBeginDrag(Vec3 position) override;
    void OnEndDrag(Controls::IDragSlot* slot) override;
    void OnInteraction(IkeaPart* other) override;
};

/// Turns with the screw that it works on, by sequences of the same names.
class ScrewdriverRenderer : public ToolRenderer {
public:
    void OnInteraction(IkeaPart* other) override;

private:
    Routine GoHome();
};

}  // namespace Vesk::MiniGames::Ikea::Renderers
