#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

inline namespace engine {

/// Templates by resource name, such as "GameUnits/Miner". Each is built on first use.
namespace Templates {

/// Fills a new template root, which is named after the last part of the resource name.
using Builder = std::function<void(SceneObject& root)>;

/// A name that is already defined keeps its first builder.
void Define(std::string name, Builder builder);

/// Null when no such template is defined.
SceneObject* Find(std::string_view name);

/// The templates of a folder, in the order of their names.
std::vector<SceneObject*> InFolder(std::string_view folder);

/// Defines the template if need be and gives it, so that a builder function can be called freely.
SceneObject& Once(const std::string& name, Builder builder);

template <class T>
T& Once(const std::string& name, Builder builder) {
    return Once(name, std::move(builder)).Get<T>();
}

}  // namespace Templates

}  // namespace engine
