#pragma once

#include <functional>
#include <string>

#include "framework/core/prelude.h"
#include "framework/core/save/savable.h"
#include "framework/scene/controllables/controllable_command.h"

namespace Tarnwick::PnC::Controllables {

/// Whatever cut-scenes, interactions and the player can move about the stage. Callers never know which kind it is.
class Controllable : public Component, public Save::ISavable {
public:
    /// May be empty.
    using Callback = std::function<void()>;

    static void Describe(Type<Controllable>& type);

    bool debug = false;
    float minMove = 30;             ///< how far a held pointer travels before it gives a new target
    float minMoveThreshold = 0.3f;  ///< the stick's dead zone

    virtual Vec3 position() const { return node().position(); }
    virtual Vec3 velocity() const { return Vec3(0); }
    virtual bool allowManualMovement() const { return allowManualMovement_; }
    virtual void setAllowManualMovement(bool allow) { allowManualMovement_ = allow; }
    /// Whether it is on its way somewhere by itself.
    virtual bool autowalk() const { return false; }

    virtual void RunCommand(const ControllableCommand& command);
    virtual void WalkTo(CharacterMarker* marker, Callback onDone);
    virtual void WalkTo(Vec3 worldPoint, Callback onDone);
    virtual void StopWalking();
    /// One frame of the stick.
    virtual void Move(float x, float y);
    virtual void SayNo(Callback onDone);
    virtual void SetPriority(int priority);
    /// Only walking characters have triggers; any other kind throws.
    virtual void CustomTrigger(const std::string& trigger);

    std::string key() const { return name(); }
    bool shouldSerialize() const override { return true; }
    Json ToDict() const override;
    void FromDict(const Json& dict) override;

private:
    bool allowManualMovement_ = false;
};

}  // namespace Tarnwick::PnC::Controllables
