#pragma once

#include <string>

/// The text of a table, and the file name that its errors give.
struct TableText {
    std::string name;
    std::string text;
};
