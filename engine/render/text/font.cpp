/*
 * Reads a font through FreeType and gives its measures and outlines in ems. Font::Of loads a
 * typeface's file once and keeps it; the constructor opens the bytes, then reads the scale, the
 * kerning table and the capital height. GlyphOf and Kerning remember their answers in Face.
 * Outline loads a glyph unscaled and lets an OutlinePen turn its lines and curves into straight
 * edges.
 */
#include "engine/render/text/font.h"

#include <array>
#include <unordered_map>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/base/error.h"
#include "engine/render/text/kerning_table.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/resources.h"

inline namespace engine {
namespace {

struct LoadedFonts {
    std::array<std::unique_ptr<Font>, 2> byTypeface;
};

std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // Without a buffer the call only reports the length, which sizes the buffer for the second
    // call. A table that the font lacks gives an empty result.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

/// Follows FreeType round an outline and collects it as straight edges.
class OutlinePen {
public:
    explicit OutlinePen(float unit) : unit(unit) {}

    std::vector<OutlineEdge> Trace(FT_Outline& outline) && {
        const FT_Outline_Funcs steps{Move, Line, Quadratic, Cubic};
        FT_Outline_Decompose(&outline, &steps, this);
        return std::move(edges);
    }

private:
    /// How far an edge may stray from its curve, in ems.
    static constexpr float tolerance = 0.0012f;

    static OutlinePen& Self(void* pen) { return *static_cast<OutlinePen*>(pen); }

    static int Move(const FT_Vector* to, void* user) {
        Self(user).position = Self(user).InEms(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        Self(user).LineTo(Self(user).InEms(to));
        return 0;
    }

    static int Quadratic(const FT_Vector* control, const FT_Vector* to, void* user) {
        OutlinePen& pen = Self(user);
        const Vec2 middle = pen.InEms(control);
        const Vec2 end = pen.InEms(to);
        // A quadratic curve is the cubic whose controls lie two thirds of the way from each end to
        // its single control.
        pen.CurveTo(Lerp(pen.position, middle, 2 / 3.0f), Lerp(end, middle, 2 / 3.0f), end);
        return 0;
    }

    static int Cubic(const FT_Vector* b, const FT_Vector* c, const FT_Vector* to, void* user) {
        OutlinePen& pen = Self(user);
        pen.CurveTo(pen.InEms(b), pen.InEms(c), pen.InEms(to));
        return 0;
    }

    Vec2 InEms(const FT_Vector* point) const { return Vec2(point->x, point->y) * unit; }

    void LineTo(Vec2 to) {
        // Drops edges without length, such as a closing line to a point already reached.
        if (to != position) edges.push_back({position, to});
        position = to;
    }

    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = position;
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        // A cubic cut into n pieces strays at most 0.75 * bend / (n * n) from its chords, and this
        // solves for n. A bend of 0.1 gives the root of 62.5, about 7.9, so 8 pieces; a straight
        // one gives 1.
        const int pieces = 1 + static_cast<int>(std::sqrt(0.75f * bend / tolerance));
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pieces);
            const float s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // The exact end, not a computed one, so that contours close without a gap.
        LineTo(d);
    }

    float unit;
    Vec2 position{0};
    std::vector<OutlineEdge> edges;
};

}  // namespace

struct Font::Face {
    // Frees the font face along with the library, while `bytes` still exists.
    ~Face() { FT_Done_FreeType(library); }

    // FreeType reads from these without copying them, so they must live as long as the handle.
    std::vector<std::uint8_t> bytes;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    float unit = 0;  ///< One font unit, in ems.
    float capitalHeight = 0.7f;
    KerningTable kerning;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint32_t, float> pairs;
};

Font& Font::Of(Typeface typeface) {
    auto& font = At(EngineLocal<LoadedFonts>().byTypeface, typeface);
    if (!font) {
        const std::string file =
            typeface == Typeface::Display ? "fonts/display.otf" : "fonts/body.ttf";
        font = std::make_unique<Font>(file, Resources::ReadBytes(file));
    }
    return *font;
}

Font::Font(const std::string& fileName, std::vector<std::uint8_t> bytes)
    : face(std::make_unique<Face>()) {
    face->bytes = std::move(bytes);
    const FT_Byte* data = face->bytes.data();
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, data, std::ssize(face->bytes), 0, &face->handle) != 0 ||
        !FT_IS_SCALABLE(face->handle)) {
        throw Error("The font {} is damaged.", fileName);
    }
    face->unit = 1.0f / static_cast<float>(face->handle->units_per_EM);
    face->kerning = KerningTable(ReadTable(face->handle, TTAG_GPOS));
    const auto* metrics = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face->handle, FT_SFNT_OS2));
    // Without a capital height in the table, the default of 0.7 em stays.
    if (metrics && metrics->sCapHeight > 0) {
        face->capitalHeight = static_cast<float>(metrics->sCapHeight) * face->unit;
    }
}

// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

Font::Glyph Font::GlyphOf(char32_t code) {
    const auto [entry, isNew] = face->glyphs.try_emplace(code);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(face->handle, code);
        FT_Fixed advance = 0;
        FT_Get_Advance(face->handle, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, static_cast<float>(advance) * face->unit};
    }
    return entry->second;
}

float Font::Kerning(unsigned left, unsigned right) {
    // Glyph indices fit in 16 bits, so each pair has its own key: 3 and 5 give 3 * 65536 + 5 =
    // 196613.
    const auto [entry, isNew] = face->pairs.try_emplace(left << 16 | right);
    if (isNew) entry->second = static_cast<float>(face->kerning.Between(left, right)) * face->unit;
    return entry->second;
}

float Font::CapitalHeight() const { return face->capitalHeight; }

std::vector<OutlineEdge> Font::Outline(unsigned glyph) {
    // Unscaled points are in font units, which `unit` turns into ems.
    if (FT_Load_Glyph(face->handle, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    return OutlinePen(face->unit).Trace(face->handle->glyph->outline);
}

}  // namespace engine
