#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Faults {

/// One way in which outside text gets into the game. Whatever it is fed, it may log an error but must come back.
class Reader {
public:
    static std::vector<std::string> names();
    static std::unique_ptr<Reader> Make(std::string_view name);

    virtual ~Reader() = default;
    /// Sound input, to be damaged.
    virtual std::string Sample() = 0;
    virtual void Feed(std::string_view input) = 0;
};

}  // namespace Faults
