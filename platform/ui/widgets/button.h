#pragma once

#include "platform/core/event.h"
#include "platform/ui/widgets/selectable.h"

namespace Platform {

/// Answers a click, or a submit while it is selected.
class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    Event<> onClick;

protected:
    void OnActivate() override { onClick(); }
};

}  // namespace Platform
