/*
 * Wraps a text in a short checked header and keeps it as one file. Saving builds the whole record
 * in memory before the file layer gets it; loading reads the whole file and unwraps it. The writer
 * goes by the order of its appends and the reader by fixed offsets, so a change of layout has to
 * be made in both. A missing file gives an empty text, while a damaged one throws an error that
 * names the file.
 */
#include "framework/data/savers/binary_saver.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/base/error.h"
#include "engine/storage/data_files.h"

namespace Zentha::Pattern::DataBasic::BinarySaver {
namespace {

constexpr std::string_view Mark = "ZSV1";
constexpr std::size_t WordSize = 4;
// The length sits at byte 4, the checksum at 8 and the text at 12, so the record of "abc" takes 15
// bytes.
constexpr std::size_t LengthAt = Mark.size();
constexpr std::size_t ChecksumAt = LengthAt + WordSize;
constexpr std::size_t TextAt = ChecksumAt + WordSize;

// Works bit by bit from the lowest up, with start value and result inverted. An empty text gives
// 0.
std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t Polynomial = 0xEDB88320;
    std::uint32_t sum = ~0U;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (sum & 1 ? Polynomial : 0);
    }
    return ~sum;
}

void AppendWord(std::string& bytes, std::uint32_t word) {
    // The cast keeps the lowest byte of each shift: 258 becomes 02 01 00 00 on any machine.
    for (std::size_t i = 0; i < WordSize; ++i) bytes += static_cast<char>(word >> (8 * i));
}

std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < WordSize; ++i) {
        // Without the step through unsigned char, a byte such as 0xFF could widen to a negative
        // number and set the higher bits too.
        word |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    return word;
}

std::string FileOf(std::string_view fileName) { return std::string(fileName).append(EXTENSION); }

}  // namespace

std::string DataWrap::ToBytes() const {
    // The length field has 32 bits, and the cast below would cut a larger size short.
    if (!std::in_range<std::uint32_t>(text.size())) throw Error("The text is too long to store");
    std::string bytes(Mark);
    AppendWord(bytes, static_cast<std::uint32_t>(text.size()));
    AppendWord(bytes, Crc32(text));
    return bytes + text;
}

DataWrap DataWrap::FromBytes(std::string_view bytes) {
    // This must come first, because `WordAt` reads its four bytes without a bounds check.
    if (bytes.size() < TextAt) throw Error("The record ends within its header");
    if (!bytes.starts_with(Mark)) throw Error("The record does not begin with {}", Mark);
    const std::string_view text = bytes.substr(TextAt);
    // Catches a text cut short as well as extra bytes behind it: 15 bytes that declare 5 hold only
    // 3.
    if (const std::uint32_t declared = WordAt(bytes, LengthAt); declared != text.size()) {
        throw Error("The record declares {} bytes but holds {}", declared, text.size());
    }
    if (WordAt(bytes, ChecksumAt) != Crc32(text)) throw Error("The record fails its checksum");
    return {std::string(text)};
}

void SaveBinary(std::string_view data, std::string_view fileName) {
    DataFiles::Write(FileOf(fileName), DataWrap{std::string(data)}.ToBytes());
}

std::string LoadBinary(std::string_view fileName) {
    const std::string file = FileOf(fileName);
    if (!DataFiles::Exists(file)) return {};
    const std::string bytes = DataFiles::Read(file);
    try {
        return DataWrap::FromBytes(bytes).text;
    } catch (const Error& problem) {
        throw Error("{} is damaged. {}", file, problem.what());
    }
}

void DeleteFile(std::string_view fileName) { DataFiles::Remove(FileOf(fileName)); }

}  // namespace Zentha::Pattern::DataBasic::BinarySaver
