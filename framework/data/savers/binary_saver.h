#pragma once

#include <string>
#include <string_view>

/// Texts kept as .sav files in the player's data folder. A failure throws Error.
namespace Zentha::Pattern::DataBasic::BinarySaver {

constexpr std::string_view EXTENSION = ".sav";

/// The one record of a file: the mark "ZSV1", the text's length and its CRC-32 (four bytes each,
/// least significant first), then the text and nothing more.
struct DataWrap {
    std::string text;

    std::string ToBytes() const;

    /// Touches no file and no engine. Throws Error for anything that `ToBytes` did not write.
    static DataWrap FromBytes(std::string_view bytes);
};

void SaveBinary(std::string_view data, std::string_view fileName);

/// The empty text when there is no such file.
std::string LoadBinary(std::string_view fileName);

void DeleteFile(std::string_view fileName);

}  // namespace Zentha::Pattern::DataBasic::BinarySaver
