/*
 * Reads pair kerning straight from the bytes of a GPOS table, without unpacking them. The
 * constructor walks the lookup list once and keeps the offsets of the pair subtables, in table
 * order. A query then asks these in turn: the coverage tells whether the left glyph is handled at
 * all, and the value comes from a list of right glyphs or from a grid of classes. Positions are
 * offsets into one buffer, read through the same bounds-checked function.
 */
#include "engine/render/text/kerning_table.h"

#include <bit>
#include <utility>

inline namespace engine {
namespace {

constexpr unsigned pairLookup = 2;
constexpr unsigned extensionLookup = 9;
constexpr unsigned hasAdvance = 0x4;

/// A value record holds one word for each bit of its format.
std::size_t ValueSize(unsigned format) { return std::size_t{2} * std::popcount(format); }

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : bytes(std::move(gpos)) {
    const Offset lookups = Follow(0, 8);
    for (Offset i = 0; i < Word(lookups); ++i) AddLookup(Follow(lookups, 2 + 2 * i));
}

int KerningTable::Between(unsigned left, unsigned right) const {
    for (const Offset subtable : pairSubtables) {
        const unsigned format = Word(subtable + 4);
        if ((format & hasAdvance) == 0) continue;
        // The first subtable that knows the pair decides, even if its value is 0.
        if (const auto value = FindPairValue(subtable, left, right)) {
            // Words stand in the order of their format bits, so those of the bits below the
            // advance are skipped: with format 0x5 one word comes first and the advance is at byte
            // 2. The cast restores the sign, as kerning is mostly negative.
            return static_cast<std::int16_t>(Word(*value + ValueSize(format & (hasAdvance - 1))));
        }
    }
    return 0;
}

unsigned KerningTable::Word(Offset at) const {
    return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
}

void KerningTable::AddLookup(Offset lookup) {
    for (Offset i = 0; i < Word(lookup + 4); ++i) {
        const Offset subtable = Follow(lookup, 6 + 2 * i);
        if (Word(lookup) == pairLookup) {
            pairSubtables.push_back(subtable);
        } else if (Word(lookup) == extensionLookup && Word(subtable + 2) == pairLookup) {
            // An extension holds a 32-bit offset, high word first, counted from the extension
            // subtable itself.
            pairSubtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
        }
    }
}

std::optional<KerningTable::Offset> KerningTable::FindRange(Offset table, unsigned glyph) const {
    for (Offset i = 0; i < Word(table + 2); ++i) {
        const Offset range = table + 4 + 6 * i;
        if (Word(range) <= glyph && glyph <= Word(range + 2)) return range;
    }
    return std::nullopt;
}

std::optional<unsigned> KerningTable::CoverageIndex(Offset coverage, unsigned glyph) const {
    if (Word(coverage) == 1) {
        for (Offset i = 0; i < Word(coverage + 2); ++i) {
            if (Word(coverage + 4 + 2 * i) == glyph) return static_cast<unsigned>(i);
        }
    } else if (const auto range = FindRange(coverage, glyph)) {
        // A range stores the index of its first glyph: for glyphs 40 to 50 starting at index 7,
        // glyph 43 gives 10.
        return Word(*range + 4) + glyph - Word(*range);
    }
    return std::nullopt;
}

unsigned KerningTable::ClassOf(Offset classes, unsigned glyph) const {
    if (Word(classes) == 1) {
        // A glyph below the first one wraps round to a huge index, so the single comparison below
        // rejects both ends.
        const Offset index = glyph - Word(classes + 2);
        return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    const auto range = FindRange(classes, glyph);
    return range ? Word(*range + 4) : 0;
}

std::optional<KerningTable::Offset> KerningTable::FindPairValue(Offset subtable, unsigned left,
                                                                unsigned right) const {
    const auto covered = CoverageIndex(Follow(subtable, 2), left);
    if (!covered) return std::nullopt;
    const Offset valuesSize = ValueSize(Word(subtable + 4)) + ValueSize(Word(subtable + 6));

    const bool byClass = Word(subtable) == 2;
    if (byClass) {
        const Offset row = ClassOf(Follow(subtable, 8), left);
        const Offset column = ClassOf(Follow(subtable, 10), right);
        // The grid has a row for each left class and a column for each right class, after a header
        // of 16 bytes. Glyphs in no class use class 0, so a covered left glyph gets a value here
        // with any right glyph.
        return subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize;
    }
    const Offset pairs = Follow(subtable, 10 + Offset{2} * *covered);
    for (Offset i = 0; i < Word(pairs); ++i) {
        const Offset pair = pairs + 2 + i * (2 + valuesSize);
        if (Word(pair) == right) return pair + 2;
    }
    return std::nullopt;
}

}  // namespace engine
