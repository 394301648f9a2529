/*
 * Writes a text to a place the caller chooses, in one of two forms. `Save` builds the file name
 * from its parts and reduces the text to ASCII, which loses other characters for good.
 * `SaveRecord` keeps each byte, wrapped in the checked record of the binary savers, at exactly the
 * given path.
 */
#include "framework/data/savers/saver.h"

#include <string>

#include "engine/base/encoding.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/files.h"
#include "framework/data/savers/binary_saver.h"

namespace Saver {
namespace {

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const unsigned char byte : DecodeUtf8(AsBytes(text))) {
        const bool continuesACharacter = (byte & 0xC0) == 0x80;
        if (!continuesACharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

}  // namespace

void Save(const std::filesystem::path& path, std::string_view defaultName, std::string_view content,
          std::string_view extension) {
    const std::filesystem::path file = path / std::string(defaultName).append(extension);
    // The joined path is empty only if folder, name and extension all are, and then there is no
    // file to write.
    if (file.empty()) return;
    ReplaceFile(file, ToAscii(content));
    Log::Info(Format("<color=blue> Saved : file name = {0} at path = {1} </color>", defaultName,
                     path.string()));
}

void SaveRecord(const std::filesystem::path& path, std::string_view text) {
    using Zentha::Pattern::DataBasic::BinarySaver::DataWrap;
    ReplaceFile(path, DataWrap{std::string(text)}.ToBytes());
    Log::Info("Saved 2 at " + path.string());
}

}  // namespace Saver
