#pragma once

#include <functional>
#include <string_view>

namespace Platform {

/// Works out the arithmetic in a `$(...)` placeholder: numbers, names, `+ - * / %`, brackets, and `sin`, `cos` (of
/// degrees), `floor` and `abs`. Throws `std::invalid_argument` when it is malformed.
double EvaluateFormula(std::string_view formula, const std::function<double(std::string_view name)>& valueOf);

}  // namespace Platform
