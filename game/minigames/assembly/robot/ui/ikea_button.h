#pragma once

#include <vector>

#include "game/minigames/assembly/robot/forward.h"

namespace Vesk::MiniGames::Ikea::UI {

/// A button of the panel, which gives its part. One without a part gives the pad an empty hand.
class IkeaButton : public Component {
public:
    static void Describe(Type<IkeaButton>& type);

    Event<IkeaButton*> onClick;
    Ref<IkeaPart> ikeaPart;
    Ref<Node> selectGO;
    Ref<Image> image;
    Ref<ParticleEmitter> particles;
    Ref<SoundEmitter> selectAudio;

    bool inUse() const { return inUse_; }
    void setInUse(bool inUse);
    void Select(bool value);
    /// Takes the part out of its container, if it is in one.
    IkeaPart* GetSelected();
    Vec3 GetCursorPosition() const { return node().position(); }

    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    virtual void OnSelect(bool) {}
    virtual void OnEndDrag(Controls::IDragSlot*) {}
    virtual void OnDrag(Vec3, Controls::IDragSlot*) {}
    virtual void OnBeginDrag(Vec3) {}
    virtual void OnChange() {}
    virtual void OnClick() { onClick(this); }
    virtual bool CanClick() const { return true; }

protected:
    void OnEnable() override { RegisterEvents(); }
    void OnDisable() override { UnregisterEvents(); }

private:
    bool inUse_ = false;
};

/// Shows how many parts its container has left.
class IkeaContainerButton : public IkeaButton {
public:
    static void Describe(Type<IkeaContainerButton>& type);

    /// One for every count from 0 up.
    std::vector<Asset<Sprite>> sprites;

    Parts::Container& container() const;
    const Asset<Sprite>& GetSprite() const;
    bool CanClick() const override;
    void OnClick() override;
    void OnChange() override;
};

/// Shows its tool, or the tool's outline while it is in use.
class IkeaToolButton : public IkeaButton {
public:
    static void Describe(Type<IkeaToolButton>& type);

    Asset<Sprite> toolInPanel;
    Asset<Sprite> toolOutline;
    Ref<SoundEmitter> useAudio;

    const Asset<Sprite>& GetSprite() const { return inUse() ? toolOutline : toolInPanel; }
    void OnChange() override;
};

}  // namespace Vesk::MiniGames::Ikea::UI
