/*
 * Reads how a value eases between two keys from its name, and gives the way gone at a time.
 */
#include "platform/clips/key_ease.h"

#include "platform/assets/data.h"

namespace Platform {

float KeyEase::operator()(float time) const {
    // Tested first so that a step arrives too: 0 at 0.99, but 1 at 1.
    if (time >= 1) return 1;
    if (kind == Kind::Step) return 0;
    return kind == Kind::Smooth ? SmoothStep(0, 1, time) : Eased(curve, time);
}

void Convert(const Data& data, KeyEase& ease) {
    const std::string& name = data.text();
    if (name == "smooth") {
        ease = {KeyEase::Kind::Smooth};
    } else if (name == "step") {
        ease = {KeyEase::Kind::Step};
    } else {
        ease = {KeyEase::Kind::Curve, name == "linear" ? Ease::Linear : data.As<Ease>()};
    }
}

}  // namespace Platform
