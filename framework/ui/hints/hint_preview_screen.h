#pragma once

#include <functional>
#include <optional>

#include "framework/core/utils/duration.h"
#include "framework/ui/forward.h"

namespace Tarnwick::Hints {

/// A bulb that fills while a button is held. Only a full bulb confirms; letting go early cancels.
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
    float fillTimeMobile = 1.5f;  // seconds

    bool isShowing() const { return isShowing_; }

    /// Answers through the two events. Without a hint the bulb stays empty.
    void Show(bool withHint);
    /// Answers through the callbacks instead, and forgives a release in the first moment.
    void Show(std::function<void()> done, std::function<void()> cancel);
    void Hide();
    void SetValue(float value);

protected:
    void OnFrame() override;

private:
    bool held() const;
    bool filled() const;
    void Answer(const std::function<void()>& callback, const Event<>& event) const;

    bool isShowing_ = false;
    bool hasHint = false;
    bool customAction = false;
    std::optional<Utils::Duration> duration;
    std::function<void()> onDone;
    std::function<void()> onCancel;
    double showTime = 0;
};

}  // namespace Tarnwick::Hints
