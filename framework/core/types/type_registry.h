#pragma once

#include <concepts>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace Zentha::Common {

/// What has been registered about one class.
class TypeRecord {
public:
    struct Method {
        std::string name;
        std::string signature;
    };

    /// True for the class itself and for the bases it was registered with.
    bool IsA(const std::type_info& base) const { return makers.contains(base); }

    /// Throws Error unless it is a `T` that can be made without arguments.
    template <class T>
    std::shared_ptr<T> Make() const {
        const auto maker = makers.find(typeid(T));
        if (maker == makers.end() || !maker->second) {
            throw Error("Cannot make a {} as a {}", name, FullTypeName(typeid(T)));
        }
        return std::static_pointer_cast<T>(maker->second());
    }

    const std::type_info* type = nullptr;
    std::string assembly;  ///< The name of the group it was registered in.
    std::string name;      ///< With its namespaces: "Zentha.Common.Benchmark".
    bool isAbstract = false;
    std::vector<Method> methods;
    std::vector<std::type_index> attributes;  ///< The marker classes it carries.

private:
    friend class TypeRegistry;

    // One for each base, because a pointer to each may lie elsewhere in the object.
    using Maker = std::shared_ptr<void> (*)();
    std::map<std::type_index, Maker> makers;
};

/// The classes that can be scanned, made by type and listed. C++ knows none of this at run time,
/// so each is entered by hand:
///
///     TypeRecord& goblin = TypeRegistry::Instance().Add<Goblin, Monster>("Bestiary");
///     goblin.methods = {{"Bite", "void Bite()"}};
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    /// Adding a class again adds to its record.
    template <class T, class... Bases>
        requires(std::derived_from<T, Bases> && ...)
    TypeRecord& Add(std::string assembly) {
        TypeRecord& record = RecordOf(typeid(T));
        record.assembly = std::move(assembly);
        record.isAbstract = std::is_abstract_v<T>;
        record.makers[typeid(T)] = MakerOf<T, T>();
        ((record.makers[typeid(Bases)] = MakerOf<T, Bases>()), ...);
        return record;
    }

    /// Null for a class that was never added.
    const TypeRecord* Find(const std::type_info& type) const;

    /// In the order added.
    const std::deque<TypeRecord>& Records() const { return records; }

private:
    template <class T, class Base>
    static TypeRecord::Maker MakerOf() {
        if constexpr (std::is_default_constructible_v<T>) {
            return []() -> std::shared_ptr<void> {
                return std::shared_ptr<Base>(std::make_shared<T>());
            };
        } else {
            return nullptr;
        }
    }

    TypeRecord& RecordOf(const std::type_info& type);

    std::deque<TypeRecord> records;
};

}  // namespace Zentha::Common
