#pragma once

#include <functional>

#include "framework/ui/forward.h"

namespace Tarnwick::Hints {

/// A bulb that fills while a button is held. Only a full bulb confirms. Let go early, it drains, and cancels once
/// empty; held again before that, it fills on from where it is. A tap lifts it a little before it falls back, so that
/// the player sees that a hold is wanted.
class HintPreviewScreen : public Component {
public:
    static void Describe(Type<HintPreviewScreen>& type);

    Ref<CanvasGroup> glows;
    Ref<Image> bulbFill;
    InputLayer layer = InputLayer::None;  ///< Pushed while the bulb shows.
    Ref<Image> noHintImage;
    Event<> openHintEvent;
    Event<> cancelHintEvent;
    ActionCommand actionCommand = ActionCommand::HINT;
    float fillTimeMobile = 1.5f;  ///< Seconds of holding that fill the bulb.
    float drainTime = 0.8f;       ///< Seconds in which a full bulb empties once let go.
    float tapRise = 0.45f;        ///< How far the bulb fills, at the least, before it falls back.

    bool isShowing() const { return isShowing_; }
    float value() const { return value_; }

    /// Answers through the two events. Without a hint the bulb stays empty.
    void Show(bool withHint);
    /// Answers through the callbacks instead.
    void Show(std::function<void()> done, std::function<void()> cancel);
    void Hide();
    void SetValue(float value);

protected:
    void OnFrame() override;

private:
    bool held() const;
    bool filled() const { return value_ >= 1; }
    void Answer(const std::function<void()>& callback, const Event<>& event) const;

    bool isShowing_ = false;
    bool hasHint = false;
    bool customAction = false;
    bool rising = false;  ///< Let go before `tapRise`, it still goes up that far.
    float value_ = 0;
    std::function<void()> onDone;
    std::function<void()> onCancel;
    double showTime = 0;
};

}  // namespace Tarnwick::Hints
