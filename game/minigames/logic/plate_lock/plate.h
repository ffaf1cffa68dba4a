#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "framework/core/utils/counted_event.h"
#include "platform/math/curve.h"

namespace Platform {
class Collider2D;
class SoundEmitter;
class SpriteRenderer;
}  // namespace Platform

namespace Tarnwick::UI {
class Selector;
}

namespace Vesk::MiniGames::DreamLock {

/// A dial that turns in the picture plane and settles on snap points.
///
/// The node's forward axis is the dial's pointer and its up axis faces the viewer. At `rotation: [-90, 0, 0]` it points
/// up the screen, and a picture below it at `rotation: [90, 0, 0]` is then upright.
class Plate : public Component {
public:
    /// Another plate that turns this one, the opposite way for a positive multiplier. A step back counts as nearly a
    /// full turn forward, so only whole multipliers make sense.
    struct DrivenPlate {
        static void Describe(Type<DrivenPlate>& type);

        Ref<Plate> plate;
        float angleMultiplier = 1;
    };

    static constexpr int kLeftStep = -1;
    static constexpr int kRightStep = 1;

    static void Describe(Type<Plate>& type);

    Quat solved{1, 0, 0, 0};  ///< counts only without a `winSnapper`
    Quat zeroRotation{1, 0, 0, 0};
    Vec3 zeroForward = kForward;
    std::vector<Ref<Node>> snappers;
    std::vector<Ref<SpriteRenderer>> snapperLights;
    Ref<Node> winSnapper;
    Ref<Collider2D> collider;
    std::vector<Ref<Collider2D>> additionalColliders;
    Curve snapCurve = Curve::EaseInOut();
    Ref<SoundEmitter> tickAudio;
    float tickPerAngle = 5;
    /// The plates that drive this one.
    std::vector<DrivenPlate> drivenPlates;
    Ref<Tarnwick::UI::Selector> selector;

    Tarnwick::Utils::EventBool onSelected;
    Event<Plate&, Quat> onDrag;
    Event<Plate&> onEndSnap;
    /// With -1 for the next snap point of the list, and +1 for any other.
    Event<Plate&, Node&, int> onSnapperEnter;
    Event<Plate&> onValueChange;
    Event<Plate&, int> onClick;

    /// The runs of steps since `Init`: left ones count up, right ones down.
    std::vector<int> activeSequence;
    double lastDrag = 0;
    bool animating = false;  ///< a step is running, and turning raises nothing

    /// The point at which the dial points.
    Vec3 forward() const;
    /// The snap point nearest to that; null when there are none.
    Node* GetSnapper() const;
    int SnapperInt(const Node* snapper) const;
    Vec3 GetSnapperPoint() const;
    bool inPlace() const;
    float angleRemain() const;
    bool Overlap(Vec3 point) const;

    bool isSelected() const { return isSelected_; }
    void setIsSelected(bool value);

    /// Takes hold of the dial so that it does not jump to `point`.
    void StartDrag(Vec3 point);
    void StartDrag() { StartDrag(forward()); }
    void LookAtPoint(Vec3 point);
    void LookAtDir(Vec3 direction) { LookAtPoint(node().position() + direction); }
    /// Clockwise, in degrees.
    void Rotate(float angle);
    /// Lets go. A `setup` snap raises no `onEndSnap`.
    void EndDrag(bool setup);

    /// On to the next snap point of the list.
    void ClickLeft();
    void ClickRight();

    void Init();
    Routine RotateToZero(float time);

    void CopyZero();
    void CopySolved() { solved = node().rotation(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static constexpr int kNoLight = -1;

    void PointAt(Vec3 point);
    int TakeOver();
    Routine Snap(bool setup);
    void Click(int value);
    Routine Step(Vec3 goal);
    void UpdateTick();
    void UpdateSnapper();
    void ShowLight(int index);
    void OnDriven(Plate& driver, Quat step);
    void OnEndDriven(Plate& driver);

    Quat offset{1, 0, 0, 0};  // from the pointer's direction to the dial's, during a drag
    Ref<Node> currentSnapper;
    float lastTickAudioAngle = 0;
    bool left = false;
    bool isSelected_ = false;
    int serial = 0;  // a snap or a step ends when this changes
};

}  // namespace Vesk::MiniGames::DreamLock
