#pragma once

#include <string>
#include <vector>

#include "framework/ui/cursor/cursorable.h"

namespace Tarnwick::HUD {

class CursorButtonHelper;

/// A button of the HUD. Its kinds differ in when they show and in what a press does. The HUD drives it also while its
/// node is inactive.
class HudButton : public Component, public ICursorable {
public:
    static void Describe(Type<HudButton>& type);

    Ref<UI::CanvasGroupFader> buttonFader;
    Ref<Node> rendererGO;        ///< The picture, which gives way to the tutorial animation.
    Ref<UI::Fader> blackScreen;  ///< Dims the scene behind a tutorial.
    std::vector<Ref<UI::Selector>> selectors;
    Ref<ClipRefs::ClipRef> tutorialClip;
    std::string tutorialSequenceIn;
    std::string tutorialSequenceLoop;
    bool shouldShowHint = false;
    ActionCommand actionCommand = ActionCommand::USE;  ///< `NONE` for a button that only the pointer presses.

    ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 10; }

    virtual bool hintLegal() const { return true; }
    virtual bool showButton() const;
    /// The word that ends the tutorial's sequence names under the current input scheme.
    static std::string tutorialPostFix();

    virtual void Init(Hud& owner);
    virtual void OnUpdate() {}
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    virtual void Show();
    virtual void Hide();
    virtual void OnMovementEvent(InputLayer /*layer*/, Vec2 /*movement*/) {}
    virtual void OnInputEvent(InputLayer layer, ActionCommand command);
    virtual void UpdateIcon();
    virtual void OnMouseDown() { OnClick(); }
    virtual void OnClick();
    virtual void AnimateOn();
    virtual Routine DoAnimationOn();
    virtual void AnimateOff();
    virtual void ShowHint();
    virtual void HideHint();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowPicture(bool show);
    Routine PlayIntro();
    std::string introSequence() const;
    std::string loopSequence() const;

    Ref<Hud> hud;
    bool isTutorial = false;

private:
    Routine WaitForUnclick();
    void Highlight(bool on);
    void ClearHover();

    Ref<CursorButtonHelper> cursorHelper;
};

}  // namespace Tarnwick::HUD
