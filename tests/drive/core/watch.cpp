#include "tests/drive/core/watch.h"

#include "tests/drive/core/driver.h"

namespace Drive {

Watch::Watch(Driver& driver) : driver(driver) {
    driver.afterFrame.Add(this, [this] { AfterFrame(); });
}

Watch::~Watch() {
    // Also what a watch has heard besides.
    driver.afterFrame.RemoveAll(this);
    driver.beforeFrame.RemoveAll(this);
    driver.beforeAct.RemoveAll(this);
    driver.beforeAim.RemoveAll(this);
    driver.booted.RemoveAll(this);
}

}  // namespace Drive
