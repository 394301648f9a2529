/*
 * Builds the storage path and the metadata text of a file, the latter once, at construction.
 */
#include "framework/services/cloud/saved_file_definition.h"

#include "engine/base/text.h"

namespace Zentha::Service::ZCloud::Storage {

SavedFileDefinition::SavedFileDefinition(std::string rootFolder, std::string fileName,
                                         const MetaData& entries)
    : rootFolder(std::move(rootFolder)),
      fileName(std::move(fileName)),
      metaData(BuildMetaData(entries)) {}

std::string SavedFileDefinition::BuildMetaData(const MetaData& entries) {
    std::vector<std::string> texts;
    for (const auto& [key, value] : entries) {
        // Filtering before the join avoids stray separators: the pairs (a, 1), (b, empty) and (c,
        // 3) give two texts, a=1 and c=3, with one backslash between them.
        if (!key.empty() && !value.empty()) texts.push_back(Format("{0}={1}", key, value));
    }
    return Join(texts, "\\");
}

std::string SavedFileDefinition::GetStorageLocation(std::string_view storageBucket) const {
    return Format("{0}/{1}/{2}", storageBucket, rootFolder, fileName);
}

}  // namespace Zentha::Service::ZCloud::Storage
