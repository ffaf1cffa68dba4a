#pragma once

// The type table's front end, for source files: `Type<T>` in `Describe`, `PLATFORM_TYPE`, and reading values from data.

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/data.h"
#include "platform/core/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/load_context.h"
#include "platform/scene/type_info.h"

namespace Platform {

/// Reads a value from scene data. `T` may be:
///  - whatever `Data::As` reads, or `Data` itself;
///  - a `Ref` to a node, component or interface; an `Event` or a single `BoundCall`; an `Asset`;
///  - a `std::vector` (a lone item needs no brackets), `std::array`, `std::optional`, `std::pair` or map of these;
///  - a type with `Describe`, or with a `void Read(const Data&, LoadContext&)` of its own, which may call `ReadFields`;
///  - a `std::unique_ptr` to a registered `Object`, written `{type: Name, ...}`.
template <class T>
void ReadValue(const Data& data, T& value, LoadContext& context);

/// Copies a value, leading its references into the copied subtree.
template <class T>
void CopyValue(const T& from, T& to, const Remap& remap);

template <class T>
T ReadValue(const Data& data, LoadContext& context) {
    T value{};
    ReadValue(data, value, context);
    return value;
}

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };
template <class T>
concept SelfReading = requires(T& value, const Data& data, LoadContext& context) { value.Read(data, context); };
template <class T>
concept Convertible = requires(T& value, const Data& data) { Convert(data, value); };
template <class T>
concept MapLike = requires { typename T::mapped_type; };
template <class T>
concept FixedArray = requires(T& value) { value.fill(value[0]); };

template <class Owner, class Value>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string_view name, Value Owner::* member) : FieldInfo(name), member(member) {}

    void Read(void* object, const Data& data, LoadContext& context) const override {
        ReadValue(data, static_cast<Owner*>(object)->*member, context);
    }
    void Copy(const void* from, void* to, const Remap& remap) const override {
        CopyValue(static_cast<const Owner*>(from)->*member, static_cast<Owner*>(to)->*member, remap);
    }

private:
    Value Owner::* member;
};

/// The parameters of a method, or of a lambda after the object.
template <class... Args>
struct Parameters {};
template <class R, class C, class... Args>
Parameters<Args...> ParametersOf(R (C::*)(Args...));
template <class R, class C, class... Args>
Parameters<Args...> ParametersOf(R (C::*)(Args...) const);
template <class R, class C, class... Args>
Parameters<Args...> ParametersOf(R (*)(C&, Args...));

double NumberIn(const Argument& argument);
std::unique_ptr<Object> ReadObject(const Data& data, const std::type_info& base, LoadContext& context);
std::unique_ptr<Object> CopyObject(const Object& from, const Remap& remap);
void ReadEvent(const Data& data, EventBase& event, bool passesArgument, LoadContext& context);
BoundCall CopyCall(const BoundCall& from, const Remap& remap);
/// Rethrows the exception in flight with the place in the data that named the asset.
[[noreturn]] void FailAsset(const Data& name);

/// How a parameter of type `P` travels in an `Argument`.
template <class P>
struct Passed {
    using Kind = OperationInfo::Parameter;
    static constexpr bool kText = std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>;
    static constexpr Kind kKind = std::is_same_v<P, bool>    ? Kind::Bool
                                  : std::is_same_v<P, int>   ? Kind::Int
                                  : std::is_same_v<P, float> ? Kind::Float
                                  : std::is_arithmetic_v<P>  ? Kind::Number
                                  : std::is_enum_v<P>        ? Kind::Enum
                                  : kText                    ? Kind::Text
                                                             : Kind::Object;

    static decltype(auto) From(const Argument& argument) {
        if constexpr (kText) {
            return std::get<std::string>(argument);
        } else if constexpr (std::is_enum_v<P>) {
            return static_cast<P>(static_cast<int>(NumberIn(argument)));
        } else if constexpr (std::is_arithmetic_v<P>) {
            return static_cast<P>(NumberIn(argument));
        } else if constexpr (std::is_pointer_v<P> || kIs<P, Ref>) {
            return dynamic_cast<decltype(&*std::declval<P>())>(std::get<Ref<Object>>(argument).get());
        } else {
            return dynamic_cast<P&>(*std::get<Ref<Object>>(argument));
        }
    }

    static Argument Read(const Data& data, LoadContext& context) {
        if constexpr (kText) {
            return data.As<std::string>();
        } else if constexpr (std::is_same_v<P, bool>) {
            return data.As<bool>();
        } else if constexpr (std::is_floating_point_v<P>) {
            return data.As<float>();
        } else if constexpr (std::is_enum_v<P> || std::is_integral_v<P>) {
            return static_cast<int>(data.As<P>());
        } else {
            using Target = std::remove_cv_t<std::remove_pointer_t<std::decay_t<decltype(Pointer())>>>;
            return Ref<Object>(dynamic_cast<Object*>(ReadValue<Ref<Target>>(data, context).get()));
        }
    }

private:
    static auto Pointer() {
        if constexpr (std::is_pointer_v<P> || kIs<P, Ref>) {
            return decltype(&*std::declval<P>()){};
        } else {
            return static_cast<P*>(nullptr);
        }
    }
};

}  // namespace Detail

/// What a type's `Describe` fills in: only its own fields and operations, as those of its base are inherited.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// A setting that scenes write and copies keep.
    template <class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::* member) {
        info.AddField(new Detail::MemberField<T, Value>(name, member));
        return *this;
    }

    /// Lets `Lamp: 1.2` stand for `Lamp: {warmUp: 1.2}`: data that is no map goes to this field.
    Type& ShortForm(std::string_view field) {
        info.shortForm = field;
        return *this;
    }

    /// A method, or a lambda without captures that takes `T&` first, for scenes and timelines to call. It may take a
    /// bool, number, text, named enumeration, node or component. One that returns a `Routine` is started.
    template <class Callable>
    Type& Operation(std::string_view name, Callable callable) {
        if constexpr (std::is_class_v<Callable>) {
            return Operation(name, +callable);
        } else {
            AddOperation(name, callable, decltype(Detail::ParametersOf(callable)){});
            return *this;
        }
    }

private:
    template <class Callable, class... Args>
    void AddOperation(std::string_view name, Callable callable, Detail::Parameters<Args...>) {
        static_assert(sizeof...(Args) <= 1, "a scene can pass one argument at most");
        OperationInfo operation;
        operation.name = name;
        ((operation.parameter = Detail::Passed<std::remove_cvref_t<Args>>::kKind), ...);
        ((operation.readArgument = &Detail::Passed<std::remove_cvref_t<Args>>::Read), ...);
        operation.invoke = [callable](Object& object, [[maybe_unused]] const Argument& argument) {
            T& self = static_cast<T&>(object);
            const auto call = [&] {
                return std::invoke(callable, self, Detail::Passed<std::remove_cvref_t<Args>>::From(argument)...);
            };
            if constexpr (std::is_same_v<decltype(call()), Routine>) {
                self.Start(call());
            } else {
                static_cast<void>(call());
            }
        };
        info.AddOperation(std::move(operation));
    }

    TypeInfo& info;
};

namespace Detail {

template <class T>
TypeInfo& MutableTypeOf() {
    static TypeInfo info = [] {
        TypeInfo described(typeid(T));
        if constexpr (Described<T>) {
            Type<T> type(described);
            T::Describe(type);
        }
        if constexpr (SelfReading<T>) {
            described.customRead = [](void* object, const Data& data, LoadContext& context) {
                static_cast<T*>(object)->Read(data, context);
            };
        }
        return described;
    }();
    return info;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    return Detail::MutableTypeOf<T>();
}

/// Reads the described fields of a plain record, for a `Read` that also knows shorter forms. For a registered `Object`
/// it reads those of the object's own class.
template <class T>
void ReadFields(const Data& data, T& value, LoadContext& context) {
    if constexpr (std::is_base_of_v<Object, T>) {
        if (const TypeInfo* type = TypeInfo::Of(value)) {
            return type->ReadFields(dynamic_cast<void*>(&value), data, context);
        }
    }
    TypeOf<T>().ReadFields(&value, data, context);
}

/// The shared asset of that name; throws `ContentError`. A type with `static Asset<T> Load(std::string_view name)`
/// loads itself. Any other is read from "NAME.yaml", within the folder `T::kFolder` when it has one.
template <class T>
Asset<T> LoadAsset(std::string_view name) {
    using Plain = std::remove_const_t<T>;
    return std::static_pointer_cast<T>(Assets::Fetch(typeid(Plain), name, [name]() -> std::shared_ptr<void> {
        if constexpr (requires { Plain::Load(name); }) {
            return std::const_pointer_cast<Plain>(Plain::Load(name));
        } else {
            std::string file = std::string(name) + ".yaml";
            if constexpr (requires { Plain::kFolder; }) file = std::string(Plain::kFolder) + "/" + file;
            auto asset = std::make_shared<Plain>();
            LoadContext context;
            ReadValue(Data::Load(file), *asset, context);
            return asset;
        }
    }));
}

namespace Detail {

template <class T>
void ReadRef(const Data& data, Ref<T>& value, LoadContext& context) {
    if (data.isNull()) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, Node>) {
        value = &context.ResolveNode(data);
    } else {
        value = static_cast<T*>(context.ResolveComponent(data, Matcher::For<T>(), typeid(T)));
    }
}

template <class T>
void ReadAsset(const Data& data, Asset<T>& value, LoadContext& context) {
    using Plain = std::remove_const_t<T>;
    if (data.isNull()) {
        value = nullptr;
    } else if (data.isScalar()) {
        try {
            value = LoadAsset<T>(data.text());
        } catch (const std::exception&) {
            FailAsset(data);
        }
    } else if constexpr (Described<Plain> || SelfReading<Plain>) {
        auto asset = std::make_shared<Plain>();
        ReadValue(data, *asset, context);
        value = std::move(asset);
    } else {
        data.Fail("expected the name of an asset");
    }
}

template <class... Args>
constexpr bool PassesArgument(const Event<Args...>&) {
    return sizeof...(Args) > 0;
}

}  // namespace Detail

template <class T>
void ReadValue(const Data& data, T& value, LoadContext& context) {
    using namespace Detail;
    if constexpr (SelfReading<T>) {
        value.Read(data, context);
    } else if constexpr (Convertible<T>) {
        Convert(data, value);
    } else if constexpr (kIs<T, Ref>) {
        ReadRef(data, value, context);
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        ReadEvent(data, value, PassesArgument(value), context);
    } else if constexpr (std::is_same_v<T, BoundCall>) {
        value = context.ResolveCall(data);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        ReadAsset(data, value, context);
    } else if constexpr (kIs<T, std::unique_ptr>) {
        using Base = typename T::element_type;
        value.reset(static_cast<Base*>(ReadObject(data, typeid(Base), context).release()));
    } else if constexpr (kIs<T, std::optional>) {
        value.reset();
        if (!data.isNull()) ReadValue(data, value.emplace(), context);
    } else if constexpr (kIs<T, std::vector>) {
        value.clear();
        for (const Data& item : data.items()) value.push_back(ReadValue<typename T::value_type>(item, context));
    } else if constexpr (kIs<T, std::pair>) {
        if (data.items().size() != 2) data.Fail("expected a pair");
        ReadValue(data.items()[0], value.first, context);
        ReadValue(data.items()[1], value.second, context);
    } else if constexpr (FixedArray<T>) {
        if (data.items().size() != value.size()) data.Fail("expected " + std::to_string(value.size()) + " items");
        for (std::size_t i = 0; i < value.size(); ++i) ReadValue(data.items()[i], value[i], context);
    } else if constexpr (MapLike<T>) {
        value.clear();
        for (const auto& [key, item] : data.entries()) {
            ReadValue(item, value[ReadValue<typename T::key_type>(Data::Scalar(key, item.place()), context)], context);
        }
    } else {
        static_assert(Described<T>, "a scene cannot write this type: see ReadValue");
        ReadFields(data, value, context);
    }
}

template <class T>
void CopyValue(const T& from, T& to, const Remap& remap) {
    using namespace Detail;
    if constexpr (kIs<T, Ref>) {
        to = dynamic_cast<decltype(from.get())>(remap(dynamic_cast<Object*>(from.get())));
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        CopyValue(from.bound, to.bound, remap);
    } else if constexpr (std::is_same_v<T, BoundCall>) {
        to = CopyCall(from, remap);
    } else if constexpr (kIs<T, std::unique_ptr>) {
        to.reset(from ? static_cast<typename T::element_type*>(CopyObject(*from, remap).release()) : nullptr);
    } else if constexpr (kIs<T, std::optional>) {
        to.reset();
        if (from) CopyValue(*from, to.emplace(), remap);
    } else if constexpr (kIs<T, std::pair>) {
        CopyValue(from.first, to.first, remap);
        CopyValue(from.second, to.second, remap);
    } else if constexpr ((kIs<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) || FixedArray<T>) {
        if constexpr (!FixedArray<T>) to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
    } else if constexpr (MapLike<T>) {
        to.clear();
        for (const auto& [key, item] : from) CopyValue(item, to[key], remap);
    } else if constexpr (Described<T>) {
        // What a `Read` of its own has set lies outside the described fields.
        if constexpr (SelfReading<T> && std::is_copy_assignable_v<T>) to = from;
        TypeOf<T>().CopyFields(&from, &to, remap);
    } else {
        to = from;
    }
}

template <class T, class Base>
bool RegisterType() {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
    TypeInfo& info = Detail::MutableTypeOf<T>();
    info.base = &TypeOf<Base>;
    info.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>) {
        info.create = []() -> Object* { return new T(); };
    }
    return TypeInfo::Register(info);
}

}  // namespace Platform

/// Enters a class in the type table, under its qualified name. `Base` is its nearest base that is in the table (or
/// `Object`): templates and interfaces in between are passed over. Once, in the class's source file.
#define PLATFORM_TYPE(Class, Base)                                                  \
    [[maybe_unused]] static const bool PLATFORM_JOIN(typeRegistered, __COUNTER__) = \
        ::Platform::RegisterType<Class, Base>()
