#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

inline namespace engine {

/// The pair kerning of an OpenType GPOS table. FreeType reads only the older "kern" table, which
/// our fonts do not carry. Reads beyond the end of a damaged table give zeros.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<std::uint8_t> gpos);

    /// What to add to the advance of `left` when `right` follows it, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    using Offset = std::size_t;

    unsigned Word(Offset at) const;
    Offset Follow(Offset table, Offset field) const { return table + Word(table + field); }
    void AddLookup(Offset lookup);

    std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
    unsigned ClassOf(Offset classes, unsigned glyph) const;
    std::optional<Offset> FindRange(Offset table, unsigned glyph) const;
    std::optional<Offset> FindPairValue(Offset subtable, unsigned left, unsigned right) const;

    std::vector<std::uint8_t> bytes;
    std::vector<Offset> pairSubtables;
};

}  // namespace engine
