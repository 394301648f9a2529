#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/encoding.h"

inline namespace engine {

/// The read-only files shipped with the program. A name is a path inside the assets folder, with
/// its extension: "tables/miner.csv". A missing file, or a name that leads outside, throws Error.
class Resources {
public:
    /// The assets folder: ../assets from the executable, unless a ScopedResourceRoot is alive.
    static const std::filesystem::path& Root();

    /// Where a resource is, or would be.
    static std::filesystem::path PathOf(std::string_view name);

    static bool Exists(std::string_view name);
    static Bytes ReadBytes(std::string_view name);

    /// The file's text, without a byte-order mark.
    static std::string ReadText(std::string_view name);

    /// The sorted names of all resources in and below a folder, each ready for ReadText. With an
    /// extension (".wav"), only those that have it. A missing folder is empty.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = {});
};

/// Points Resources at another folder for as long as it lives.
class ScopedResourceRoot {
public:
    explicit ScopedResourceRoot(std::filesystem::path root);
    ScopedResourceRoot(const ScopedResourceRoot&) = delete;
    ScopedResourceRoot& operator=(const ScopedResourceRoot&) = delete;
    ~ScopedResourceRoot();

private:
    std::filesystem::path previous;
};

}  // namespace engine
