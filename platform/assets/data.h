#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/content.h"
#include "platform/core/enum.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"

namespace Platform {

/// A piece of a YAML file that knows its file and line. It never changes and is cheap to copy. Whatever is not as asked
/// throws a `ContentError` that says where.
class Data {
public:
    struct Entry;
    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    Data() = default;
    static Data Null(Place place);
    static Data Scalar(std::string text, Place place);
    static Data List(std::vector<Data> items, Place place);
    static Data Map(std::vector<Entry> entries, Place place);

    /// Reads a content file, such as "clips/frog.yaml", with its families and includes expanded. `values` is a map that
    /// fills its placeholders. Usable from any thread.
    static Data Load(std::string_view path, const Data& values = {});
    /// The same from text; `name` stands for the file in messages. Needs no engine unless the text includes a file.
    static Data Parse(std::string_view text, std::string_view name = "text");

    bool isNull() const;
    bool isScalar() const;
    bool isList() const;
    bool isMap() const;
    explicit operator bool() const { return !isNull(); }

    const std::string& text() const;
    /// Null has no items, and anything else that is no list is its own only item.
    std::span<const Data> items() const;
    /// In the order written. Null has none.
    std::span<const Entry> entries() const;

    bool Has(std::string_view key) const;
    /// Null, at this map's place, when the key is missing.
    Data operator[](std::string_view key) const;
    Data Require(std::string_view key) const;
    /// Fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// This map without some keys.
    Data Without(std::initializer_list<std::string_view> keys) const;
    /// `other` laid over this: maps key by key, anything else replaced.
    Data Merged(const Data& other) const;

    /// Any type with a `Convert` below, or a named enumeration.
    template <class T>
    T As() const {
        T value{};
        Convert(*this, value);
        return value;
    }

    template <class T>
    T Or(T fallback) const {
        return isNull() ? std::move(fallback) : As<T>();
    }

    Place place() const;
    /// "scenes/forest.yaml:12"
    std::string where() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Value;
    explicit Data(Value value);

    std::shared_ptr<const Value> value;
};

struct Data::Entry {
    std::string key;
    Data value;
};

void Convert(const Data& data, bool& value);
void Convert(const Data& data, int& value);
void Convert(const Data& data, unsigned& value);
void Convert(const Data& data, float& value);
void Convert(const Data& data, double& value);
void Convert(const Data& data, std::string& value);
/// `[x, y]`, or one number for both.
void Convert(const Data& data, Vec2& value);
/// `[x, y, z]`; `[x, y]` leaves z as it is; or one number for all.
void Convert(const Data& data, Vec3& value);
void Convert(const Data& data, Vec4& value);
/// Degrees about z, or `[x, y, z]`.
void Convert(const Data& data, Quat& value);
/// "#rrggbb", "#rrggbbaa" or `[r, g, b, a]`.
void Convert(const Data& data, Color& value);
/// `[x, y, width, height]`
void Convert(const Data& data, Rect& value);
void Convert(const Data& data, Curve& value);
void Convert(const Data& data, Gradient& value);
inline void Convert(const Data& data, Data& value) {
    value = data;
}

/// A name, or a list of names whose bits are joined.
int ConvertEnum(const Data& data, const EnumTable& table);

template <NamedEnum E>
void Convert(const Data& data, E& value) {
    value = static_cast<E>(ConvertEnum(data, EnumTableOf<E>()));
}

}  // namespace Platform
