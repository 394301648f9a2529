#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/base/config_reader.h"

/// Far above anything a designer means, and far below what would overflow a sum.
inline constexpr int LargestAmount = 1'000'000;

/// Reads the short form {"NAME": count}.
template <NamedEnum Name>
std::pair<Name, int> ReadNamedCount(ConfigReader& in) {
    const auto entries = in.As<std::map<Name, int>>();
    if (entries.size() != 1) in.Fail("one name with its count");
    const auto [name, count] = *entries.begin();
    if (count < 1 || count > LargestAmount) in.Fail("a count from 1 to a million");
    return {name, count};
}

/// Lets a function read a whole document, for a file that fills more than one record or is checked
/// against another.
template <class Read>
struct ConfigDocument {
    Read read;

    friend void ReadConfig(ConfigReader& in, ConfigDocument& document) { document.read(in); }
};

template <class Read>
void ParseDocument(std::string_view text, std::string_view file, Read read) {
    ConfigDocument<Read> document{read};
    ConfigReader::Parse(text, file, document);
}
