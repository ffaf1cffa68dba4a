/*
 * Turns a parsed file into plain data by walking it and building a new tree. `File` settles the
 * parameters into a scope, then `Value` hands each piece to `Scalar`, `List` or `Map`, which fill
 * placeholders, repeat `each` families and call `Included`. An include goes back through `File`
 * with a scope of its own, so it sees what `with` hands over and none of the includer's names.
 * Scopes are a chain of stack objects pointing outwards, each valid for the call that made it.
 * Includes share one `Expander`, whose counters bound the nesting and the total size.
 */
#include "platform/assets/expansion.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "platform/assets/formula.h"
#include "platform/assets/yaml.h"

namespace Platform {
namespace {

// Far above any real file; they turn a file that includes or multiplies itself without end into an error.
constexpr int kDeepestNesting = 128;
// Values visited, rows combined and numbers in a range all count towards this, and the count never
// goes back down.
constexpr int kMostValues = 500'000;
constexpr std::size_t kLongestText = 16'384;

/// The placeholders in force, innermost first.
struct Scope {
    Data values;
    // Not owned: the outer scope has to outlive this one, which holds while scopes are only passed
    // down the call stack.
    const Scope* outer = nullptr;

    // The innermost scope with the name wins. `user` is the data that holds the placeholder, so a
    // missing name is reported where it is used.
    Data Lookup(std::string_view name, const Data& user) const {
        if (values.Has(name)) return values[name];
        if (!outer) user.Fail(fmt::format("nothing gives ${} a value", name));
        return outer->Lookup(name, user);
    }
};

/// Underscores end a name, so that "$side_loop" reads as it looks.
std::string_view LeadingName(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return {};
    return {text.begin(), std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); })};
}

/// What stands between the bracket that `text` starts with and its partner.
std::string_view Bracketed(std::string_view text, const Data& user) {
    // The depth skips inner pairs: "(a+(b))c" gives "a+(b)".
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return text.substr(1, i - 1);
    }
    user.Fail("a placeholder's bracket is left open");
}

std::string Worked(std::string_view formula, const Scope& scope, const Data& user) {
    // A lone name is inserted as text, so "$(name)" also works for words, and a null value inserts
    // nothing. Anything else has to be arithmetic over numbers.
    if (LeadingName(formula) == formula) return scope.Lookup(formula, user).Or<std::string>("");
    try {
        const double value =
            EvaluateFormula(formula, [&](std::string_view name) { return scope.Lookup(name, user).As<double>(); });
        // Rounding to six decimals hides binary noise: 0.1 + 0.2 comes out as "0.3" and not
        // "0.30000000000000004".
        constexpr double kPrecision = 1e6;
        return fmt::format("{}", std::round(value * kPrecision) / kPrecision + 0.0);  // Adding zero turns -0 into 0.
    } catch (const std::invalid_argument& error) {
        user.Fail(fmt::format("$({}): {}", formula, error.what()));
    }
}

// Moves `text` piece by piece into `result`. What a placeholder inserts is not searched again, so
// a dollar sign within a value stays as it is.
std::string Filled(std::string_view text, const Scope& scope, const Data& user) {
    std::string result;
    for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('(')) {
            const std::string_view formula = Bracketed(text, user);
            result += Worked(formula, scope, user);
            // The two are the brackets, which `formula` leaves out.
            text.remove_prefix(formula.size() + 2);
        } else if (const std::string_view name = LeadingName(text); !name.empty()) {
            result += Worked(name, scope, user);
            text.remove_prefix(name.size());
        } else {
            // "a$$b" becomes "a$b", while "$5" stays as written because a name cannot start with a
            // digit.
            result += '$';
            if (text.starts_with('$')) text.remove_prefix(1);
        }
        // Parameters that each double the one before grow fast: from one character, the fifteenth
        // doubling passes the limit and fails here.
        if (result.size() > kLongestText) user.Fail("this text grows too long");
    }
    return result += text;
}

class Expander {
public:
    // Null `values` count as an empty map. Names are checked against `params` only when the file
    // has that key.
    Data File(const Data& file, const Data& values) {
        const Scope given{values.isNull() ? Data::Map({}, file.place()) : values};
        if (!file.isMap() || !file.Has("params")) return Value(file, given);

        // A default may use the values given and the defaults before it.
        Scope scope = given;
        const Data params = file["params"];
        for (const auto& [name, value] : given.values.entries()) {
            if (!params.Has(name)) value.Fail(fmt::format("{} has no parameter \"{}\"", *file.place().file, name));
        }
        for (const auto& [name, value] : params.entries()) {
            // A given value wins, and the default it replaces is not even expanded. With `w` given
            // as 3, a default of "$(w/2)" for a later `h` becomes 1.5.
            if (scope.values.Has(name)) continue;
            scope.values = scope.values.Merged(Data::Map({{name, Value(value, scope)}}, file.place()));
        }
        return Value(file.Without({"params"}), scope);
    }

private:
    Data Value(const Data& data, const Scope& scope) {
        Spend(data);
        if (++depth > kDeepestNesting) data.Fail("nested too deeply; does a file include itself?");
        Data result = data.isScalar() ? Scalar(data, scope)
                      : data.isList() ? List(data, scope)
                      : data.isMap()  ? Map(data, scope)
                                      : data;
        --depth;
        return result;
    }

    // A lone "$name" returns the value itself, with its own kind and place; mixed text and
    // "$(...)" always end up as text. The size test keeps a single "$" out, since its empty rest
    // would pass for a name.
    static Data Scalar(const Data& data, const Scope& scope) {
        const std::string_view text = data.text();
        if (text.find('$') == std::string_view::npos) return data;
        // A placeholder that stands alone may be a list, a map or nothing.
        const bool alone = text.size() > 1 && text.front() == '$' && LeadingName(text.substr(1)) == text.substr(1);
        return alone ? scope.Lookup(text.substr(1), data) : Data::Scalar(Filled(text, scope, data), data.place());
    }

    Data List(const Data& list, const Scope& scope) {
        std::vector<Data> items;
        for (const Data& item : list.items()) {
            ForEachMember(item, scope, [&](const Data& member, const Scope& inner) {
                const Data value = Value(member, inner);
                // An included list is joined into this one: `[a, {include: f}]`, where f holds
                // `[b, c]`, becomes `[a, b, c]`. A list that comes from a placeholder stays
                // nested.
                if (member.isMap() && member.Has("include") && value.isList()) {
                    items.insert(items.end(), value.items().begin(), value.items().end());
                } else {
                    items.push_back(value);
                }
            });
        }
        return Data::List(std::move(items), list.place());
    }

    Data Map(const Data& map, const Scope& scope) {
        if (map.Has("include")) return Included(map, scope);
        std::vector<Data::Entry> entries;
        for (const Data::Entry& entry : map.entries()) {
            // The key is filled once per member, in that member's scope, so "lamp$i" over three
            // rows gives lamp0, lamp1 and lamp2. A key without a changing placeholder would fail
            // below as a duplicate on the second member.
            ForEachMember(entry.value, scope, [&](const Data& member, const Scope& inner) {
                std::string key = Filled(entry.key, inner, entry.value);
                if (std::ranges::count(entries, key, &Data::Entry::key)) member.Fail("\"" + key + "\" is given twice");
                entries.push_back({std::move(key), Value(member, inner)});
            });
        }
        return Data::Map(std::move(entries), map.place());
    }

    Data Included(const Data& map, const Scope& scope) {
        const Data name = Value(map["include"], scope);
        if (!Content::Exists(name.text() + ".yaml")) name.Fail("there is no file " + name.text() + ".yaml");
        // `with` is expanded in the includer's scope before it becomes the file's values.
        const Data included = File(Yaml::Load(name.text() + ".yaml"), Value(map["with"], scope));
        const Data own = map.Without({"include", "with"});
        // Keys beside `include` are laid over the file's content, so they win. Without them the
        // content is returned as it is, which lets a list reach `List` whole.
        return own.entries().empty() ? included : included.Merged(Value(own, scope));
    }

    /// Visits plain data once, and a family once for each of its members.
    void ForEachMember(const Data& data, const Scope& scope,
                       const std::function<void(const Data&, const Scope&)>& visit) {
        if (!data.isMap() || (!data.Has("each") && !data.Has("onlyIf"))) return visit(data, scope);

        // An `item` with no other keys beside it is the member itself, so a family can yield texts
        // or lists: `{each: {n: 1..3}, item: $n}` gives 1, 2, 3. Beside other keys, `item` is an
        // ordinary key.
        const Data member = data.Has("item") && data.Without({"each", "onlyIf", "item"}).entries().empty()
                                ? data["item"]
                                : data.Without({"each", "onlyIf"});
        // The condition is worked out in the member's scope, so it can use the row. An unwanted
        // member is never expanded.
        const auto visitIfWanted = [&](const Scope& inner) {
            if (!data.Has("onlyIf") || IsTrue(Value(data["onlyIf"], inner))) visit(member, inner);
        };
        if (!data.Has("each")) return visitIfWanted(scope);

        int index = 0;
        for (const Data& row : Rows(Value(data["each"], scope))) {
            // `i` counts rows before `onlyIf` drops them: without the second of three, the members
            // see 0 and 2. The row lies inside the counter, so a row's own `i` hides it.
            const Scope counter{Data::Map({{"i", Data::Scalar(std::to_string(index++), data.place())}}, data.place()),
                                &scope};
            visitIfWanted({row, &counter});
        }
    }

    // Null, an empty list, an empty text, "false" and "0" are false. Other texts are true, even
    // "no".
    static bool IsTrue(const Data& data) {
        return data.isScalar() ? data.text() != "false" && data.text() != "0" && !data.text().empty()
                               : !data.items().empty();
    }

    /// A list of maps as it is; a map of lists as every combination, the last name changing fastest.
    std::vector<Data> Rows(const Data& each) {
        if (!each.isMap()) return {each.items().begin(), each.items().end()};
        // Starting from one empty row lets the first name widen it like the rest: `{x: 1..2, y:
        // [a, b, c]}` gives six rows. A name without choices leaves no rows at all.
        std::vector<Data> rows{Data::Map({}, each.place())};
        for (const auto& [name, choices] : each.entries()) {
            const std::vector<Data> values = Choices(choices);
            std::vector<Data> wider;
            for (const Data& row : rows) {
                for (const Data& value : values) {
                    Spend(each);
                    wider.push_back(row.Merged(Data::Map({{name, value}}, each.place())));
                }
            }
            rows = std::move(wider);
        }
        return rows;
    }

    /// A list, or a range such as "1..5".
    std::vector<Data> Choices(const Data& data) {
        // Both ends of a range count: "1..3" gives 1, 2 and 3, and "3..1" gives nothing.
        const auto dots = data.isScalar() ? data.text().find("..") : std::string::npos;
        if (dots == std::string::npos) return {data.items().begin(), data.items().end()};
        const int first = Data::Scalar(data.text().substr(0, dots), data.place()).As<int>();
        const int last = Data::Scalar(data.text().substr(dots + 2), data.place()).As<int>();
        std::vector<Data> numbers;
        for (long number = first; number <= last; ++number) {
            Spend(data);
            numbers.push_back(Data::Scalar(std::to_string(number), data.place()));
        }
        return numbers;
    }

    void Spend(const Data& data) {
        if (++spent > kMostValues) data.Fail("this file grows too large");
    }

    int depth = 0;
    int spent = 0;
};

}  // namespace

// A new `Expander` for each call starts both counters at zero, even after an expansion that failed
// halfway.
Data Expand(const Data& file, const Data& values) {
    return Expander().File(file, values);
}

}  // namespace Platform
