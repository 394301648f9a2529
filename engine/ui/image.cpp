/*
 * Turns an image into polygons for a quad batch. Draw settles the look first, from the image's own
 * settings, the shading handed down and the optional material, then the area, then the shape: a
 * clock sweep for the radial modes, a sliced quad for a picture with borders, a plain quad
 * otherwise. The straight fills reduce to a part of the whole, given in shares from 0 to 1 with y
 * upwards, and those shares serve for both position and picture coordinates.
 */
#include "engine/ui/image.h"

#include <array>
#include <numbers>

#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/render/quad_batch.h"

inline namespace engine {
namespace {

Vec2 PointOf(const Area& area, Vec2 shares) { return area.min + area.Size() * shares; }

/// Where a clock hand meets the rim of the unit square, that many turns after twelve o'clock.
Vec2 RimAt(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the hand out to the edge: an eighth of a turn gives
    // about (0.71, 0.71), which lands on the corner (1, 1).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

/// Sweeps in eighths, within each of which the rim is straight. Negative turns run backwards.
void AddSweep(QuadBatch& batch, const Area& area, const QuadLook& look, float turns) {
    const auto corner = [&area](Vec2 uv) { return QuadCorner{PointOf(area, uv), uv}; };
    // A fill of 0.3 makes the bound 2.4, so three pieces are drawn and the last stops at 0.3
    // instead of 0.375. Zero turns draw nothing.
    for (int eighth = 0; static_cast<float>(eighth) < std::abs(turns) * 8; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        const float to = std::min(from + 0.125f, std::abs(turns));
        batch.AddPolygon(std::array{corner(Vec2(0.5f)), corner(RimAt(std::copysign(from, turns))),
                                    corner(RimAt(std::copysign(to, turns)))},
                         look);
    }
}

}  // namespace

void Image::SetPicture(std::string_view name) {
    picture = name.empty() ? nullptr : Picture::Load(name);
}

void Image::Draw(QuadBatch& batch, const Shading& shading) const {
    QuadLook look{ShownPicture(), color * shading.tint, greyscale || shading.greyscale, glow};
    if (material) {
        look.color = look.color * material->tint;
        look.greyscale = look.greyscale || material->greyscale;
    }

    const Area area = DrawnArea();
    if (IsEmpty(area)) return;
    if (fillMode == FillMode::Clockwise || fillMode == FillMode::CounterClockwise) {
        AddSweep(batch, area, look, fillMode == FillMode::Clockwise ? fill : -fill);
        return;
    }
    const Area shares = FilledShares();
    const Area filled{PointOf(area, shares.min), PointOf(area, shares.max)};
    if (IsEmpty(filled)) return;
    if (sliced && look.picture && look.picture->Borders() != SliceBorders{}) {
        batch.AddSliced(filled, look, borderScale);
    } else {
        // Only the plain quad is given the shares, so its picture is cut off where the fill ends.
        batch.AddQuad(filled, look, shares);
    }
}

Area Image::DrawnArea() const {
    const Area area = Rect().LocalArea();
    const Picture* shown = ShownPicture();
    if (!keepAspect || !shown) return area;
    const Vec2 room = area.Size() / shown->Size();
    // The smaller ratio keeps the whole picture inside: 100 by 50 in an area of 200 by 200 has
    // room (2, 4) and is drawn 200 by 100.
    const Vec2 half = shown->Size() * std::min(room.x, room.y) / 2.0f;
    return {area.Centre() - half, area.Centre() + half};
}

Area Image::FilledShares() const {
    switch (fillMode) {
        case FillMode::FromLeft: return {{0, 0}, {fill, 1}};
        case FillMode::FromRight: return {{1 - fill, 0}, {1, 1}};
        case FillMode::FromBottom: return {{0, 0}, {1, fill}};
        case FillMode::FromTop: return {{0, 1 - fill}, {1, 1}};
        default: return WholePicture;
    }
}

}  // namespace engine
