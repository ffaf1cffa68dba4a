#pragma once

#include <vector>

#include "framework/ui/hints/hint.h"

namespace Tarnwick::Hints {

/// A level's hints, in order. The first that applies is the current one.
class HintManager : public Component {
public:
    using Hint = Hints::Hint;

    static void Describe(Type<HintManager>& type);

    std::vector<Hint> hints;

    /// Null when none applies.
    const Hint* GetHint() const;
    /// Whether the hint button may show.
    bool hasHint() const { return hasHint_; }
    void setHasHint(bool value) { hasHint_ = value; }
    bool hasSkipMinigame() const;
    HintView* hintView() const;

    /// Opens the popup on the current hint; closes it when it is open, unless `onlyShow`.
    void ClickHint(bool onlyShow = false);
    void OnSkip();
    void TimelineStateChange(PnC::States::TimelineState* state);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Routine Subscribe();
    void Refresh();

    bool hasHint_ = false;
};

}  // namespace Tarnwick::Hints
