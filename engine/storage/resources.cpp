/*
 * Finds, lists and reads files under one root folder, a static that the whole process shares.
 * Names become paths through PathOf, where PathInside throws on those that lead outside.
 * ScopedResourceRoot swaps the static and later puts the old value back, so nested scopes must end
 * in reverse order.
 */
#include "engine/storage/resources.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/base/error.h"
#include "engine/storage/files.h"

inline namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path& CurrentRoot() {
    // Worked out once, on first use: /game/bin/app gives /game/bin, then /game, then /game/assets.
    static fs::path root =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return root;
}

std::string ReadResource(std::string_view name) {
    if (!Resources::Exists(name)) {
        throw Error("There is no resource \"{}\" in {}", name, Resources::Root().string());
    }
    return ReadFile(Resources::PathOf(name));
}

}  // namespace

const fs::path& Resources::Root() { return CurrentRoot(); }

fs::path Resources::PathOf(std::string_view name) { return PathInside(Root(), name); }

bool Resources::Exists(std::string_view name) {
    std::error_code countsAsMissing;
    // A file that cannot be examined counts as missing, but a bad name still throws from PathOf.
    return fs::is_regular_file(PathOf(name), countsAsMissing);
}

Bytes Resources::ReadBytes(std::string_view name) {
    const std::string content = ReadResource(name);
    return {content.begin(), content.end()};
}

std::string Resources::ReadText(std::string_view name) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = ReadResource(name);
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code countsAsEmpty;
    const fs::path start = folder.empty() ? Root() : PathOf(folder);
    // If the folder cannot be opened, the error code makes this an end iterator and the loop does
    // not run.
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(start, countsAsEmpty)) {
        // Relative to the root, not to `folder`: listing "tables" gives "tables/miner.csv".
        std::string name = entry.path().lexically_relative(Root()).generic_string();
        if (entry.is_regular_file() && name.ends_with(extension)) names.push_back(std::move(name));
    }
    // Directory order is unspecified.
    std::ranges::sort(names);
    return names;
}

ScopedResourceRoot::ScopedResourceRoot(fs::path root)
    : previous(std::exchange(CurrentRoot(), std::move(root))) {}

ScopedResourceRoot::~ScopedResourceRoot() { CurrentRoot() = std::move(previous); }

}  // namespace engine
