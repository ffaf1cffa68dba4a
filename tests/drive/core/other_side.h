#pragma once

#include <string_view>

// Where the children stand at a thing depends on the side they come from: the girl who follows the boy stops short of
// him on her way. A child who tried something else first brings them the other way.

namespace Drive {

class Driver;

/// Before a tap or a drop sends the boy to a hotspot on the stage that he walks up to, while play is free, taps the
/// ground on the far side of it from where he stands, far enough that the girl comes after him, and waits until all
/// stand; the script's line then goes on as written, and the children come to the hotspot from that side. Where no
/// ground in sight lies on that side, clear of every other thing to tap, the line goes on as it is. Only a pointer
/// walks so.
class OtherSide {
public:
    explicit OtherSide(Driver& driver);
    ~OtherSide();
    OtherSide(const OtherSide&) = delete;
    OtherSide& operator=(const OtherSide&) = delete;

private:
    void BeforeAim(std::string_view aim);

    Driver& driver;
};

}  // namespace Drive
