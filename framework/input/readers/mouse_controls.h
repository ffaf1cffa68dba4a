#pragma once

#include "framework/input/input_event.h"

namespace Tarnwick::Controls {

/// A reader of the pointer that tests no layer.
class IMouseControls {
public:
    virtual ~IMouseControls() = default;

    virtual Vec3 MousePosition() const = 0;
    virtual bool IsDown(MouseButton button) const = 0;
    virtual bool IsClickDown(MouseButton button) const = 0;
    virtual bool IsClickUp(MouseButton button) const = 0;
};

/// A pointer reader that a scene can hold and refer to.
class AMouseControls : public Component, public IMouseControls {};

/// Reads the engine's pointer.
class MouseControls : public AMouseControls {
public:
    static void Describe(Type<MouseControls>& type);

    bool debug = false;  ///< Logs the position whenever it is read.
    Event<MouseInputEvent> onMouseInputEvent;

    Vec3 MousePosition() const override;
    bool IsDown(MouseButton button) const override;
    bool IsClickDown(MouseButton button) const override;
    bool IsClickUp(MouseButton button) const override;

protected:
    void OnEnable() override;
    void OnFrame() override;
};

/// Passes every question on to another reader.
class MouseControlWrapper : public AMouseControls {
public:
    static void Describe(Type<MouseControlWrapper>& type);

    Ref<AMouseControls> mouseCntrl;

    Vec3 MousePosition() const override { return mouseCntrl->MousePosition(); }
    bool IsDown(MouseButton button) const override { return mouseCntrl->IsDown(button); }
    bool IsClickDown(MouseButton button) const override { return mouseCntrl->IsClickDown(button); }
    bool IsClickUp(MouseButton button) const override { return mouseCntrl->IsClickUp(button); }
};

}  // namespace Tarnwick::Controls
