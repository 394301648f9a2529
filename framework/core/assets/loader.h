#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/json.h"

/// Text resources (.txt, .json and .csv files) by folder and bare name: ("config", "store").
namespace Loader {

/// Throws Error when there is no such resource.
std::string LoadTexAsset(std::string_view folderPath, std::string_view fileName);

/// Reads the resource as the JSON form of a `T`. Throws Error if it is not one.
template <class T>
T Load(std::string_view folderPath, std::string_view fileName) {
    try {
        return ParseJson(LoadTexAsset(folderPath, fileName)).get<T>();
    } catch (const Json::exception& problem) {
        throw Error("{}/{} does not fit the record: {}", folderPath, fileName, problem.what());
    }
}

/// The bare names of the text resources in and below a folder, in the order of their paths.
std::vector<std::string> GetAllFileNameFrom(std::string_view folderName);

}  // namespace Loader
