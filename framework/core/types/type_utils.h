#pragma once

#include <ranges>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/core/types/type_registry.h"

/// Scans of the `TypeRegistry`, in the order of registration.
namespace Utils {

using TypeList = std::vector<const Zentha::Common::TypeRecord*>;

/// Null when the assembly has no such type. Throws Error when there is no such assembly.
const Zentha::Common::TypeRecord* GetType(std::string_view assemblyName, std::string_view typeName);

/// The classes that are a `base` and are not abstract.
TypeList GetAllTypes(const std::type_info& base);

template <class T>
TypeList GetAllTypes() {
    return GetAllTypes(typeid(T));
}

/// A new object of each of those classes, made only as the sequence is read.
template <class T>
auto GetAllClass() {
    return GetAllTypes<T>() | std::views::transform(&Zentha::Common::TypeRecord::Make<T>);
}

/// The classes that carry the marker.
TypeList GetAllTypesFromAtribute(const std::type_info& attribute);

}  // namespace Utils
