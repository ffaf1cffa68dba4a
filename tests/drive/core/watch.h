#pragma once

// What looks at the game after every frame of a run, for as long as it lives.

namespace Drive {

class Driver;

class Watch {
public:
    explicit Watch(Driver& driver);
    virtual ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

protected:
    virtual void AfterFrame() = 0;

    Driver& driver;
};

}  // namespace Drive
