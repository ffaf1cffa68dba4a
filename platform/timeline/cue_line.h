#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Platform {

/// One line of a segment's script, such as `{move: Kite, by: [0, 50], for: 2}`. A key that nobody reads is an error.
class CueLine {
public:
    /// A subject written "Node.name".
    struct Dotted {
        Data node;
        std::string name;
    };

    /// References are looked for from `owner`.
    CueLine(Data data, Node& owner);

    const std::string& verb() const { return verb_; }
    /// The verb's value; null when the verb stands alone.
    const Data& subject() const { return subject_; }
    Dotted SplitSubject() const;
    const Data& data() const { return data_; }
    LoadContext& context() { return context_; }

    /// Null when the line lacks the key.
    Data Take(std::string_view key);
    void FailOnUnreadKeys() const;

    /// `T` is whatever a scene's field may be.
    template <class T>
    T Read(const Data& value) {
        return ReadValue<T>(value, context_);
    }
    template <class T>
    T Subject() {
        if (!subject_) data_.Fail("'" + verb_ + "' needs a subject");
        return Read<T>(subject_);
    }
    template <class T>
    T Get(std::string_view key, T fallback = {}) {
        if (const Data value = Take(key)) ReadValue(value, fallback, context_);
        return fallback;
    }
    template <class T>
    T Require(std::string_view key) {
        data_.Require(key);
        return Get<T>(key);
    }

    /// The node of the `T` that lies nearest to the owner, for verbs that do not name theirs. Null when there is none.
    template <class T>
    Node* NodeOfNearest() const {
        T* found = nullptr;
        for (Node* node = context_.node(); node && !found; node = node->parent()) {
            found = node->FindBelow<T>(Search::IncludeInactive);
        }
        if (!found && context_.node()->scene()) {
            found = context_.node()->scene()->top().template FindBelow<T>(Search::IncludeInactive);
        }
        return found ? &found->node() : nullptr;
    }

private:
    Data data_;
    LoadContext context_;
    std::string verb_;
    Data subject_;
    std::vector<std::string> taken;
};

}  // namespace Platform
