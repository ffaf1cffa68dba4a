#pragma once

#include <string_view>

#include "game/minigames/arcade/crane/forward.h"
#include "platform/physics/contact.h"

namespace Vesk::MiniGames::RopeMagnet {

/// Weighs what rests in its trigger, and sends the cart off once the weight has been right for a while.
class Scale : public Component, public ContactListener {
public:
    static void Describe(Type<Scale>& type);

    float maxWeight = 26;
    float range = 1;  ///< how far the weight may be from half of `maxWeight`
    float timeToInitialize = 360;
    Ref<ClipRef> wagonLightBakedL;
    Ref<SoundEmitter> LightAudio;

    Event<float, float> onWeightChange;  ///< the weight, and `maxWeight`
    Event<> theWeightIsRight;

    ObjectList objectInfos;
    float currentWeight = 0;
    float timer = 0;
    bool onTheWayOut = false;
    bool theSequenceIsOn = false;

    float goalWeight() const { return maxWeight / 2; }
    float minGoalWeight() const { return goalWeight() - range; }
    float maxGoalWeight() const { return goalWeight() + range; }

    void SetWeight();

    void OnOverlapStay(const Contact& contact) override;
    void OnOverlapEnd(const Contact& contact) override;

protected:
    void OnFrame() override;

private:
    void CountDown();
    void WaitForLoad();
    /// Leaves a light that shows that sequence already alone.
    void ShowLight(std::string_view sequence, bool loop);
};

}  // namespace Vesk::MiniGames::RopeMagnet
