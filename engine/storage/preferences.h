#pragma once

#include <string>
#include <string_view>

inline namespace engine {

class SaveStore;

/// Small texts and numbers kept between launches, apart from the save store's keys. Writes reach
/// the disk with the frame's commit, so there is nothing to flush.
class Preferences {
public:
    static bool Has(std::string_view key);

    static std::string GetText(std::string_view key, std::string_view fallback = {});
    static void SetText(std::string_view key, std::string_view value);

    static int GetNumber(std::string_view key, int fallback = 0);
    static void SetNumber(std::string_view key, int value);

    static void Remove(std::string_view key);
    static void Clear();

private:
    static SaveStore Store();
};

}  // namespace engine
