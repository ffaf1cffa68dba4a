/*
 * Reads a script line as a verb, its subject and further keys. `Take` notes each key asked for, so
 * `FailOnUnreadKeys` must come after all the reading.
 */
#include "platform/timeline/cue_line.h"

#include <algorithm>

namespace Platform {

CueLine::CueLine(Data data, Node& owner) : data_(std::move(data)), context_(&owner) {
    // A bare word becomes a map with a null value, so the rest deals only with maps.
    if (data_.isScalar()) data_ = Data::Map({{data_.text(), Data::Null(data_.place())}}, data_.place());
    if (!data_.isMap() || data_.entries().empty()) data_.Fail("expected a cue, such as {wait: 1}");
    verb_ = data_.entries().front().key;
    subject_ = Take(verb_);
}

CueLine::Dotted CueLine::SplitSubject() const {
    const std::string text = subject_.Or(std::string());
    // The last dot counts: "A.b.c" gives node "A.b" and name "c".
    const auto dot = text.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
        data_.Fail("'" + verb_ + "' expects NODE.name");
    }
    return {Data::Scalar(text.substr(0, dot), subject_.place()), text.substr(dot + 1)};
}

Data CueLine::Take(std::string_view key) {
    taken.emplace_back(key);
    return data_[key];
}

void CueLine::FailOnUnreadKeys() const {
    for (const auto& [key, value] : data_.entries()) {
        if (std::ranges::find(taken, key) == taken.end()) value.Fail("'" + verb_ + "' takes no '" + key + "'");
    }
}

}  // namespace Platform
