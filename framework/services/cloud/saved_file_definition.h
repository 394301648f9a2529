#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zentha::Service::ZCloud::Storage {

/// Names a file in the cloud's storage.
struct SavedFileDefinition {
    /// Keys and values, in the order in which they are to be written.
    using MetaData = std::vector<std::pair<std::string, std::string>>;

    SavedFileDefinition(std::string rootFolder, std::string fileName, const MetaData& entries = {});

    /// Each entry as "key=value", with backslashes between. One with an empty side is left out.
    static std::string BuildMetaData(const MetaData& entries);

    /// "bucket/rootFolder/fileName"
    std::string GetStorageLocation(std::string_view storageBucket) const;

    std::string rootFolder;
    std::string fileName;
    std::string metaData;
};

}  // namespace Zentha::Service::ZCloud::Storage
