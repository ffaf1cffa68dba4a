#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

class Data;

/// A test of named numbers, such as "Walking and not Up or speed > 300". `and` binds tighter than `or`.
class ParameterCondition {
public:
    enum class Test { IsSet, Less, Greater, Equal, NotEqual };

    struct Term {
        std::string parameter;
        Test test = Test::IsSet;
        float operand = 0;
        bool negated = false;
        /// An `or` stands before it.
        bool startsAlternative = false;
    };

    /// One without terms always holds.
    ParameterCondition() = default;
    explicit ParameterCondition(const Data& text);

    bool empty() const { return terms_.empty(); }
    const std::vector<Term>& terms() const { return terms_; }
    bool Holds(const std::function<float(const std::string&)>& valueOf) const;

private:
    std::vector<Term> terms_;
};

}  // namespace Platform
