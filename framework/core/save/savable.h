#pragma once

#include "framework/core/prelude.h"
#include "platform/core/json.h"

namespace Tarnwick::Save {

/// Something with a record in the level's snapshot.
class ISavable {
public:
    virtual ~ISavable() = default;

    virtual bool shouldSerialize() const = 0;
    /// A map, or null for no record.
    virtual Json ToDict() const = 0;
    /// May throw on a record it cannot read; that ends the restore.
    virtual void FromDict(const Json& record) = 0;
};

}  // namespace Tarnwick::Save
