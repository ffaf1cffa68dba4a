#pragma once

#include <vector>

#include "framework/scene/controllables/controllable.h"

namespace Platform {
class NavSurface;
}

namespace Tarnwick::Navigation {
class AgentWalker;
}

namespace Tarnwick::PnC::Controllables {

class ControllableSizeField;
class DynamicControllableMarker;

/// A walking character as the story sees it: where it last appeared, whether it is parked, and its saved record.
class ControllableWalker : public Controllable {
public:
    static void Describe(Type<ControllableWalker>& type);

    Ref<Navigation::AgentWalker> charController;
    Ref<CharacterMarker> offscreen;        ///< where it is parked; the node is named "Offscreen"
    Ref<ControllableSizeField> sizeField;  ///< the scene's first unless set
    Ref<DynamicControllableMarker> targetDynamicMarker;
    bool allowVerticalMove = true;
    float speedFactor = 1;
    Event<CharacterMarker*> onPendingMarkerChange;

    Ref<CharacterMarker> lastMarker;  ///< where it last appeared, or will appear
    Vec3 lastPosition{0};             ///< where the last walk to a point ended
    bool isOffscreen = true;          ///< parked by a command

    Vec3 position() const override;
    Vec3 velocity() const override;
    bool autowalk() const override;
    DynamicControllableMarker* dynamicMarker() const;
    NavSurface* navMesh() const;

    void RunCommand(const ControllableCommand& command) override;
    void WalkTo(CharacterMarker* marker, Callback onDone) override;
    void WalkTo(Vec3 worldPoint, Callback onDone) override;
    void StopWalking() override;
    void Move(float x, float y) override;
    void SayNo(Callback onDone) override;
    void SetPriority(int priority) override;
    void CustomTrigger(const std::string& trigger) override;
    void SetScale(float scale);
    void LoadMarkers();

    Json ToDict() const override;
    void FromDict(const Json& dict) override;

protected:
    void OnCreate() override;

private:
    void JumpToMarker(CharacterMarker* marker);
    void WalkToMarker(CharacterMarker* marker);
    void SetPending(CharacterMarker* marker);
    void Park();
    void BringBack();

    CharacterMarker* FindSavedMarker(const Json& dict);
    CharacterMarker* MarkSavedPosition(const Json& dict);
    CharacterMarker& MakeLoadMarker(Vec3 point, const Json& dict);
    std::string loadMarkerName() const;

    std::vector<Ref<CharacterMarker>> markers;
};

}  // namespace Tarnwick::PnC::Controllables
