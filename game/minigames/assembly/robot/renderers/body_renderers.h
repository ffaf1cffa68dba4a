#pragma once

// The three big parts. Once they are joined, the body casts one shadow for them all.

#include "game/minigames/assembly/robot/renderers/ikea_part_renderer.h"

namespace Vesk::MiniGames::Ikea::Renderers {

/// Shows the shadow that fits how much of the robot stands.
class BodyRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<BodyRenderer>& type);

    Ref<Node> allShadow;
    Ref<Node> withNeckShadow;
    Ref<IkeaPart> head;
    Ref<IkeaPart> neck;

    void ShowShadow() override;
    void HideShadow() override;
};

/// A still picture while the neck lies at home, and elsewhere a clip that stirs when it has power.
class NeckRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<NeckRenderer>& type);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<BodyRenderer> bodyRenderer;
    Ref<SoundEmitter> toTableAudio;
    Ref<SoundEmitter> attachAudio;
    Ref<SoundEmitter> detachAudio;

    bool isOn = false;
    bool connectedToBody = false;

    void OnBeginDrag(Vec3 position) override;
    void OnInteraction(IkeaPart* other) override;
    void ShowShadow() override;

protected:
    void OnFrame() override;

private:
    void ShowStill(bool still);
    void ShowPower(bool power);
};

/// The head sleeps until it sits on a neck with power.
class HeadRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<HeadRenderer>& type);

    std::string idleOnFloor = "head_idle1";
    std::string idleNormal = "head_idle1";
    std::string win = "head_idle2";
    Ref<SoundEmitter> putOnFloorAudio;
    Ref<SoundEmitter> attachAudio;
    Ref<SoundEmitter> detachAudio;
    Ref<NeckRenderer> neckRenderer;

    bool connectedToBody = false;

    void OnBeginDrag(Vec3 position) override;
    void OnEndDrag(Controls::IDragSlot* slot) override;
    void OnChange() override;
    void ShowShadow() override;

private:
    bool onFloor() const;
};

}  // namespace Vesk::MiniGames::Ikea::Renderers
