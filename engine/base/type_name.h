#pragma once

#include <string>
#include <typeinfo>

inline namespace engine {

/// The type's name with its namespaces, joined by full stops: "Zentha.Common.WaitUtil".
std::string FullTypeName(const std::type_info& type);

/// The type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
