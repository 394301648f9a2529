"""The battlefield: ground, paths and river, laid out from assets/config/battlefield.json."""

import json
import math
import random
from pathlib import Path

from . import nature
from .mesh import Mesh, Triangle, join
from .palette import (AUTUMN, BLOSSOM, DARK_WOOD, DIRT, FOREST_FLOOR, GRASS, LEAF, LUSH_GRASS,
                      PALE_WOOD, SAND, SNOW, STONE, WHITE, paint)
from .rig import still
from .shapes import box, oval, patch
from .vectors import UP, lerp, smoothstep

LAYOUT = json.loads((Path(__file__).parents[3] / "assets/config/battlefield.json").read_text())
HALF_WIDTH, HALF_LENGTH = LAYOUT["halfWidth"], LAYOUT["halfLength"]
RIVER = LAYOUT["riverHalfWidth"]
HOUSES, MINES = LAYOUT["side"]["houses"], LAYOUT["side"]["mines"]

BANK = RIVER + 1.2  # Where the level ground begins.
TEXTURE_LENGTH = 20  # How much of the river one tile of its picture covers.
SHADOW_SLANT = (0.4, 0.36)  # Where the shadow of a point one unit up falls.


def _spread(fine_to, step, *far):
    """Grid lines from 0 outwards: close together where the camera looks, then sparse."""
    return [i * step for i in range(round(fine_to / step) + 1)] + list(far)


def _both_ways(lines):
    return [-v for v in reversed(lines[1:])] + lines


COLUMNS = _both_ways(_spread(24, 2, 28, 34, 44, 60, 220))
ROWS = [BANK + z for z in _spread(39.6, 2.2, 46, 58, 260)]


def _meander(x):
    """How far the river strays from z = 0; the same after a half turn, like the layout."""
    return 0.55 * math.sin(x * 0.26) + 2.2 * math.sin(x * 0.11) * smoothstep((abs(x) - 22) / 20)


def _noise(x, z):
    """Smooth, from about -1 to 1."""
    return (math.sin(x * 0.31 + 1.7 * math.sin(z * 0.19)) * math.cos(z * 0.27 + 0.6)
            + 0.5 * math.sin(x * 0.13 - z * 0.41 + 2.0)) / 1.3


def _paths():
    """The player's paths as (from, to, half width)."""
    barracks, centre, archery = HOUSES
    square = LAYOUT["side"]["heroPoint"]
    paths = [(centre["position"], square, 2.4), (square, square, 4.0), (square, (0, 0), 2.0)]
    for house, ford in ((barracks, LAYOUT["fords"][0]), (archery, LAYOUT["fords"][-1])):
        bend = (ford, -12)
        paths += [(house["position"], house["door"], 1.9), (house["door"], bend, 1.7),
                  (bend, (ford, 0), 1.7), (house["door"], square, 1.1)]
    paths += [(h["position"], h["position"], h["size"] * 0.66) for h in HOUSES]
    for mine in MINES:
        paths += [(mine["position"], centre["position"], 1.5),
                  (mine["position"], mine["position"], mine["radius"] + 1.3)]
    return paths


PATHS = _paths()


def _from_segment(point, start, end):
    dx, dz = end[0] - start[0], end[1] - start[1]
    along = ((point[0] - start[0]) * dx + (point[1] - start[1]) * dz) / (dx * dx + dz * dz or 1)
    return math.dist(point, lerp(start, end, min(1.0, max(0.0, along))))


def _from_path(x, z):
    """The distance to the nearest bare earth, negative on it. Junctions are rounded off."""
    point = (x, z) if z < 0 else (-x, -z)
    nearness = sum(math.exp(-2 * min(60, _from_segment(point, a, b) - width))
                   for a, b, width in PATHS)
    return -math.log(nearness) / 2 + 0.3 * _noise(x * 1.6, z * 1.6)


def _outside(x, z):
    """The distance beyond the walkable area."""
    return max(abs(x) - HALF_WIDTH, abs(z) - HALF_LENGTH)


def _grass(x, z):
    meadow = GRASS.mix(LUSH_GRASS, 0.25 + 0.25 * _noise(z * 0.6, x * 0.6))
    return meadow.mix(FOREST_FLOOR, smoothstep((_outside(x, z) + 4) / 13))


def _split(polygon, index, level):
    """Cuts a polygon where its corners' value `index` crosses `level`: (below, above)."""
    below, above = [], []
    for a, b in zip(polygon, polygon[1:] + polygon[:1]):
        (below if a[index] < level else above).append(a)
        if (a[index] < level) != (b[index] < level):
            crossing = lerp(a, b, (level - a[index]) / (b[index] - a[index]))
            below.append(crossing)
            above.append(crossing)
    return below, above


def _level(polygon, paint_at):
    corners = [((x, 0.0, z), UP, paint_at(x, z)) for x, z, *_ in polygon]
    return Mesh(Triangle(*zip(corners[0], b, c)) for b, c in zip(corners[1:], corners[2:]))


def _painted(triangle):
    """Cuts the edges of paths and of lusher patches into the ground, so nothing is drawn twice."""
    earth, rest = _split(triangle, 2, 0.0)
    verge, meadow = _split(rest, 2, 0.3)
    plain, lush = _split(meadow, 3, 0.3)
    return (_level(earth, lambda x, z: DIRT.mix(SAND, 0.3 + 0.4 * _noise(x * 2, z * 2)))
            + _level(verge, lambda x, z: _grass(x, z).shade(0.86))
            + _level(plain, _grass) + _level(lush, lambda x, z: _grass(x, z).mix(LEAF, 0.38)))


def _meadow(side):
    def corner(x, row):
        z = side * row + _meander(x) * max(0.0, 1 - (row - BANK) / 10)
        lushness = _noise(x * 1.2, z * 1.2) * (1 - smoothstep(_outside(x, z) / 4))
        return (x, z, _from_path(x, z), lushness)
    grid = [[corner(x, row) for x in COLUMNS] for row in ROWS[::side]]
    return join(_painted(triangle) for near, far in zip(grid, grid[1:])
                for i in range(len(COLUMNS) - 1)
                for triangle in ([near[i], far[i], far[i + 1]], [near[i], far[i + 1], near[i + 1]]))


def _ribbon(section):
    """A strip along the river from its cross-section: (z, y, paint) with z rising."""
    def corner(x, point):
        return ((x, point[1], point[0] + _meander(x)), UP, point[2])
    triangles = []
    for x0, x1 in zip(COLUMNS, COLUMNS[1:]):
        for near, far in zip(section, section[1:]):
            a, b, c, d = corner(x0, near), corner(x0, far), corner(x1, far), corner(x1, near)
            triangles += [Triangle(*zip(a, b, c)), Triangle(*zip(a, c, d))]
    return Mesh(triangles)


def _mirrored_section(section):
    return [(-z, y, colour) for z, y, colour in reversed(section)]


def _banks():
    lip = [(BANK - 0.3, -0.25, paint(0xC2955A)), (BANK, 0, paint(0xD9B273))]
    beach = [(RIVER - 0.3, -0.4, SAND.shade(0.9)), (BANK - 0.3, -0.25, SAND)]
    return join(_ribbon(s) + _ribbon(_mirrored_section(s)) for s in (lip, beach))


def river():
    """The water swells a little above the ground in midstream, so that soldiers wade in it."""
    half = [(1.9, 0.25, WHITE), (RIVER + 0.1, -0.3, WHITE)]
    model = still(_ribbon(_mirrored_section(half) + half))
    model.uv_at = lambda p: (p[0] / TEXTURE_LENGTH,
                             0.5 + 0.49 * (p[2] - _meander(p[0])) / (RIVER + 0.1))
    return model


def _shadow(x, z, radius, height, under=None):
    x, z = x + SHADOW_SLANT[0] * height, z + SHADOW_SLANT[1] * height
    return patch(oval(radius, sides=8), (under or _grass(x, z)).shade(0.78)).move(x, 0.015, z)


def _scatter(dice, tries, gap, half_width, z_range, fits):
    """Random spots at least gap(x, z) apart."""
    spots = []
    for _ in range(tries):
        spot = (dice.uniform(-half_width, half_width), dice.uniform(*z_range))
        apart = gap(*spot)
        if fits(*spot) and all(math.dist(spot, other) > apart for other in spots):
            spots.append(spot)
    return spots


def _on_land(x, z, margin):
    return abs(z - _meander(x)) > BANK + margin


def _forest(dice):
    def fits(x, z):
        # Trees at the camera's end stand further off, or they would hide the player's base.
        clearing = 6 if z < -HALF_LENGTH and abs(x) < HALF_WIDTH + 3 else 2.6
        in_sight = _outside(x, z) < 15 or (z > 0 and abs(x) < 16 + z * 0.35)
        return _outside(x, z) > clearing and in_sight and _on_land(x, z, 1.5)

    trees = []
    for x, z in _scatter(dice, 2500, lambda x, z: 4.2 + 0.17 * _outside(x, z), 42, (-58, 84), fits):
        size = dice.uniform(0.85, 1.1) + 0.022 * _outside(x, z)
        if dice.random() < 0.58:
            tree = nature.pine(dice)
        else:
            tree = nature.broadleaf(dice, dice.choice((LEAF, LEAF, LEAF, LEAF, AUTUMN, BLOSSOM)))
        trees.append(tree.scale(size).move(x, 0, z) + _shadow(x, z, 2.5 * size, 2.6 * size))
    return join(trees)


def _hedgerow(dice):
    def fits(x, z):
        by_fence = abs(x) < 15 and abs(z) < HALF_LENGTH + 2.4
        return 0.6 < _outside(x, z) < 3.4 and _on_land(x, z, 0.8) and not by_fence
    kinds = (nature.bush, nature.bush, nature.bush, nature.boulder, lambda _: nature.toadstool())
    return join(dice.choice(kinds)(dice).scale(dice.uniform(0.85, 1.2)).move(x, 0, z)
                for x, z in _scatter(dice, 900, lambda x, z: 4.4, 26, (-46, 46), fits))


def _fences():
    post = box(0.45, 1.7, 0.45, DARK_WOOD, 0.85)
    rails = join(box(7.5, 0.3, 0.2, PALE_WOOD).move(y=y) for y in (0.5, 1.1))
    fence = rails + join(post.move(x) for x in (-3.3, 0, 3.3))
    return fence.move(9.5, 0, HALF_LENGTH + 0.6).pair().around(2)


def _ground_cover(dice):
    def on_grass(x, z):
        return _from_path(x, z) > 1.1 and _on_land(x, z, 0.9)

    def on_earth(x, z):
        return _from_path(x, z) < -0.6 and _on_land(x, z, 0.5)

    def spots(tries, gap, fits):
        return _scatter(dice, tries, lambda x, z: gap, 25, (-46, 46), fits)

    cover = [nature.tuft(dice, _grass(x, z).mix(FOREST_FLOOR, 0.6)).move(x, 0, z)
             for x, z in spots(330, 2.6, on_grass)]
    for x, z in spots(70, 7, on_grass):
        colour = dice.choice((SNOW, SNOW, BLOSSOM, paint(0xFFE45C)))
        cover += [nature.flower(dice, colour).move(x + dx, 0, z + dz)
                  for dx, dz in ((0, 0.5), (0.7, -0.2), (-0.5, -0.4))]
    cover += [patch(oval(dice.uniform(0.25, 0.55), 0.26, 5), DIRT.shade(dice.uniform(0.82, 0.92)))
              .turn(yaw=dice.uniform(-30, 30)).move(x, 0.015, z)
              for x, z in spots(330, 1.8, on_earth)]
    return join(cover)


def _riverside(dice):
    def placed(mesh, x, y, z):
        return mesh.move(x, y, z + _meander(x))

    things = []
    for ford in LAYOUT["fords"]:
        for row, z in enumerate((-3.0, -1.5, 0, 1.5, 3.0)):
            for x in ((-0.9, 0.9), (-1.6, 0, 1.6))[row % 2]:
                slab = nature.flagstone(dice, dice.uniform(0.85, 1.05), STONE.mix(SAND, 0.4))
                things.append(placed(slab, ford + x, 0.12 if abs(z) > 2 else 0.34, z))
    for x in (-33, -27, -22.8, 22.8, 26, 32):
        things += [placed(nature.reeds(dice), x + dice.uniform(-0.6, 0.6), -0.3, side * RIVER)
                   for side in (-1, 1)]
    for x, z in ((-19.5, 1.6), (-18.3, 2.1), (-6.3, -1.9), (6, 1.9), (18.4, -1.6), (19.7, -2)):
        things.append(placed(nature.lily_pad(dice), x, 0.3, z))
    return join(things + [placed(nature.boulder(dice).scale(1.2), x, 0, x / 30) for x in (-25, 29)])


def ground():
    dice = random.Random(7)
    yards = join(_shadow(x * side, z * side, house["size"] * 0.56, 1.6, DIRT) for house in HOUSES
                 for x, z in [house["position"]] for side in (-1, 1))
    return still(_meadow(-1) + _meadow(1) + _banks() + yards.move(y=0.01) + _riverside(dice)
                 + _ground_cover(dice) + _hedgerow(dice) + _fences() + _forest(dice))
