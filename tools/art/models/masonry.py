"""The parts of buildings: walls, roofs, towers, doors, flags and yard clutter."""

from .mesh import join
from .palette import (BONE, DARK_IRON, DARK_WOOD, EMBER, GOLD, INK, LAMP, LINEN, PALE_WOOD, PLASTER,
                      ROCK, SCARLET, SNOW, STEEL, STRAW, TEAM, TEAM_MID, WOOD)
from .rig import Clip, still
from .shapes import (ball, blade, box, cone, face, gem, lathe, oval, rectangle, rod, sheet, slab,
                     symmetric, tube)
from .vectors import cos, lerp, sin
from .weapons import stone


def mottled(paint, strength=0.05):
    """A function of (row, column) that varies a paint from one brick or tile to the next."""
    return lambda row, column: paint.shade(1 - strength * ((row * 7 + column * column * 3
                                                            + row * column + column) % 4))


def both_faces(mesh):
    """Houses are seen from the front and from behind, so most features are on both."""
    return mesh.around(2)


def building(mesh, flags, flag_size=1.0):
    """A house with a flag that waves from each (x, y, z) of `flags`."""
    model = still(mesh.graded(0, 2.5, 0.9))
    pole = rod((0, -0.8, 0), (0, 2.1, 0), 0.1, DARK_WOOD) + gem(0.26, GOLD).move(y=2.2)
    # The pale hem keeps a flag apart from the roof of the same colour beneath it.
    hoist = slab([(0, -0.7), (1.0, -0.62), (1.0, 0.62), (0, 0.7)], 0.14, TEAM, SNOW)
    hoist += slab(oval(0.38, sides=4), 0.2, SNOW).turn(roll=45).move(x=0.55)
    fly = slab([(0, -0.62), (1.1, -0.55), (0.65, 0), (1.1, 0.55), (0, 0.62)], 0.14, TEAM, SNOW)
    for i, (x, y, z) in enumerate(flags):
        model.attach("root", pole.scale(flag_size).move(x, y, z))
        model.add(f"flag_{i}", hoist.scale(flag_size), place=(x, y + 1.4 * flag_size, z))
        model.add(f"fly_{i}", fly.scale(flag_size), f"flag_{i}", (flag_size, 0, 0))

    def pose_at(phase):
        pose = {}
        for i in range(len(flags)):
            angle = 360 * phase + 100 * i
            pose[f"flag_{i}"] = (0, 16 * sin(angle), 0)
            pose[f"fly_{i}"] = (0, 34 * sin(angle - 80), 0)
        return pose

    model.clips["idle"] = Clip(1.4, pose_at, 12)
    return model


def _courses(width, height, paint):
    """One wall of staggered blocks, facing +z."""
    rows, columns = max(1, round(height / 0.8)), max(1, round(width / 1.3))
    blocks = []
    for row in range(rows):
        cuts = sorted({0, columns, *(c + 0.5 * (row % 2) for c in range(columns))})
        for column, (a, b) in enumerate(zip(cuts, cuts[1:])):
            block = sheet(rectangle((b - a) * width / columns, height / rows),
                          mottled(paint)(row, column))
            blocks.append(block.move(((a + b) / 2 / columns - 0.5) * width, row * height / rows))
    return join(blocks)


def _four_walls(width, depth, wall):
    return both_faces(wall(width).move(z=depth / 2) + wall(depth).move(z=width / 2).turn(yaw=90))


def stone_block(width, height, depth, paint):
    lid = box(width, 0.02, depth, paint.shade(0.8)).move(y=height)
    return _four_walls(width, depth, lambda span: _courses(span, height, paint)) + lid


def timbered_block(width, height, depth):
    def wall(span):
        bays = max(2, round(span / 1.7))
        posts = join(sheet(rectangle(0.32, height), DARK_WOOD).move((i / bays - 0.5) * (span - 0.3))
                     for i in range(bays + 1))
        rails = join(sheet(rectangle(span, 0.3), DARK_WOOD).move(y=y) for y in (0, height - 0.3))
        return sheet(rectangle(span, height), PLASTER) + (posts + rails).move(z=0.04)
    return _four_walls(width, depth, wall)


def battlements(width, depth, paint, floor=None):
    def wall(span):
        count = max(2, round(span / 1.5))
        return join(box(0.8, 0.65, 0.5, paint).move((i / count - 0.5) * (span - 0.3), 0.45, -0.02)
                    for i in range(count + 1))
    walk = box(width - 0.6, 0.05, depth - 0.6, floor or paint.shade(0.72)).move(y=0.45)
    return box(width + 0.5, 0.45, depth + 0.5, paint) + walk + _four_walls(width, depth, wall)


def gable_roof(length, span, height, gable, ridge=PALE_WOOD, tiles=TEAM):
    """A tiled roof whose ridge runs along x, on walls `length` by `span`."""
    rows, columns = 4, round(length / 0.95)
    half = length / 2 + 0.45
    eave, top = (-0.3, span / 2 + 0.55), (height, 0)
    slope = []
    for row in range(rows):
        (y0, z0), (y1, z1) = lerp(eave, top, row / rows), lerp(eave, top, (row + 1) / rows)
        for column in range(columns):
            x0, x1 = (half * (2 * c / columns - 1) for c in (column, column + 1))
            tile = face([(x0, y0 + 0.2, z0), (x1, y0 + 0.2, z0), (x1, y1, z1), (x0, y1, z1)],
                        mottled(tiles, 0.04)(row, column))
            slope.append(tile.graded(y1, y0 + 0.2, 0.84))
        slope.append(face([(-half, y0, z0), (half, y0, z0), (half, y0 + 0.2, z0),
                           (-half, y0 + 0.2, z0)], tiles.shade(0.6)))
    verge = rod((half, eave[0] + 0.1, eave[1]), (half, height + 0.1, 0), 0.22, ridge, sides=4,
                capped=True)
    beam = rod((-half - 0.3, height, 0), (half + 0.3, height, 0), 0.28, ridge, capped=True)
    ends = slab([(-span / 2, 0), (span / 2, 0), (0, height - 0.2)], length, gable).turn(yaw=90)
    return both_faces(join(slope) + verge.pair()) + beam + ends


def cone_roof(radius, height, tiles=TEAM, sides=10, trim=PALE_WOOD):
    """Three flared tiers, each in the shade of the one above."""
    def tier(wide, narrow, low, high, darkest):
        shell = lathe([(radius * wide, height * low), (radius * narrow, height * high)],
                      mottled(tiles, 0.04), sides, smooth=False)
        return shell.graded(height * high, height * low, darkest)
    roof = tier(1, 0.62, 0, 0.3, 0.62) + tier(0.72, 0.3, 0.28, 0.62, 0.62)
    roof += tier(0.4, 0, 0.6, 1, 0.9)
    eaves = lathe([(0, -0.15), (radius + 0.14, -0.15), (radius - 0.05, 0.06)], trim, sides, False)
    return roof + eaves + ball(0.3, trim, 5, 3).move(y=height - 0.1)


def round_wall(radius, height, paint, sides=10):
    rows = max(1, round(height / 0.9))
    profile = [(radius, height * i / rows) for i in range(rows + 1)]
    return lathe(profile, mottled(paint), sides, smooth=False)


def turret(radius, height, paint, roof_height, collar=None):
    rim = lathe([(radius, -0.7), (radius + 0.25, -0.35), (radius + 0.25, 0.05)], collar or paint, 8)
    top = rim + cone_roof(radius + 0.35, roof_height, sides=8, trim=collar or PALE_WOOD)
    slits = both_faces(window(0.45).move(0, height - 2.0, radius * 0.93))
    return round_wall(radius, height, paint, 8) + top.move(y=height) + slits


def crenellated_tower(radius, height, paint):
    rim = lathe([(radius, -0.8), (radius + 0.4, -0.3), (radius + 0.4, 0.2), (radius - 0.2, 0.2),
                 (0, 0.2)], [paint.shade(0.8), paint, paint, paint.shade(0.72)], 10, False)
    merlons = box(radius * 0.4, 0.7, 0.5, paint).move(0, 0.2, radius + 0.05).around(10)
    return round_wall(radius, height, paint) + (rim + merlons).move(y=height)


def _arch(width, height):
    r = width / 2
    return symmetric([(r, 0)] + [(r * cos(a), height - r + r * sin(a)) for a in (0, 35, 65)])


def door(width, height, frame, leaf=WOOD):
    planks = join(sheet(rectangle(0.07, height - 0.2 - abs(x) * 0.6), leaf.shade(0.6)).move(x)
                  for x in (-width / 4, 0, width / 4))
    return (slab(_arch(width + 0.7, height + 0.35), 0.5, frame)
            + sheet(_arch(width, height), leaf).move(z=0.27) + planks.move(z=0.29))


def window(width):
    return (slab(_arch(width + 0.3, width * 1.6 + 0.3), 0.16, DARK_WOOD).move(y=-0.15)
            + sheet(_arch(width, width * 1.6), LAMP).move(z=0.1))


def banner(width, height):
    """Hangs down from its rail."""
    cloth = symmetric([(0, -height), (width / 2, -height * 0.78), (width / 2, 0)])
    emblem = sheet(oval(width * 0.3, sides=4), GOLD).turn(roll=45).move(0, -height * 0.42, 0.08)
    return slab(cloth, 0.12, TEAM) + emblem + box(width + 0.3, 0.16, 0.24, GOLD)


def plinth(size, paint):
    """A paved platform with its corners cut."""
    half, cut = size / 2, size / 2 - 0.7
    outline = symmetric([(cut, -half), (half, -cut), (half, cut), (cut, half)])
    paving = _courses(size - 0.8, size - 0.8, paint).move(y=0.4 - half, z=0.19)
    kerb = slab(outline, 0.34, paint.shade(0.9), paint.shade(0.75))
    return (kerb + paving).turn(pitch=-90).move(y=0.17)


def stake(height, paint=WOOD):
    return lathe([(0.32, 0), (0.32, height), (0, height + 0.55)], [paint, PALE_WOOD], 5)


def palisade(radius, angles, height):
    return join(stake(height + 0.25 * (i % 2), mottled(WOOD)(i, i)).move(z=radius).turn(yaw=angle)
                for i, angle in enumerate(angles))


def tepee(radius, height):
    bands = [(0, TEAM_MID), (0.14, LINEN), (0.26, TEAM), (0.68, LINEN)]
    profile = [(radius * (1 - t), height * t) for t, _ in bands] + [(radius * 0.1, height * 0.9)]
    cover = lathe(profile, lambda band, side: mottled(bands[band][1])(band, side), 8, False)
    poles = rod((0.35, height * 0.75, 0), (-0.6, height * 1.14, 0), 0.11, DARK_WOOD, capped=True)
    flap = sheet([(-0.3 * radius, 0), (0.3 * radius, 0), (0, height * 0.5)], INK)
    flap = flap.warp(lambda p: (p[0], p[1], radius * 0.924 * (1 - p[1] / height) + 0.05))
    return cover + poles.around(4, 30) + both_faces(flap)


def tusks(width, height):
    path = [(width, 0), (width * 1.2, height * 0.4), (width * 0.9, height * 0.78),
            (width * 0.3, height)]
    return tube(path, [0.36, 0.33, 0.22, 0], BONE, 6).pair()


def crossed_swords():
    """The barracks' sign."""
    sword = (blade(symmetric([(0.2, -0.7), (0.26, 1.2), (0, 1.7)]), 0.24, STEEL, (0, 0.4))
             + box(0.95, 0.22, 0.26, GOLD).move(y=-0.9)
             + box(0.22, 0.6, 0.2, DARK_WOOD).move(y=-1.5))
    shield = lathe([(0, -0.1), (1.15, 0), (0.95, 0.14), (0, 0.2)], [DARK_WOOD, GOLD, DARK_IRON], 10)
    return shield.turn(pitch=90) + sword.turn(roll=42).move(z=0.28).pair()


def target(radius):
    """The range's sign."""
    profile = [(0, -0.15), (1, -0.15), (1, 0.1), (0.82, 0.14), (0.62, 0.15), (0.42, 0.16),
               (0.22, 0.17), (0, 0.18)]
    rings = lathe(profile, [STRAW, STRAW, STRAW, SNOW, SCARLET, SNOW, GOLD], 10)
    return rings.turn(pitch=90).scale(radius)


def butt(radius=1.0):
    """A practice target with a face to either side."""
    legs = rod((0.7, 0, 0), (0.3, 1.0, 0), 0.14, DARK_WOOD).pair()
    return legs + both_faces(target(radius).turn(pitch=-35).move(0, 1.35, 0.6))


def weapon_rack():
    spear = rod((0, 0, 0.3), (0, 2.1, 0), 0.08, WOOD, sides=4)
    spear += cone(0.2, 0.65, STEEL, 4).move(y=2.1)
    frame = box(0.2, 1.5, 0.2, DARK_WOOD).move(x=0.85).pair() + box(1.9, 0.2, 0.2, WOOD).move(y=1.2)
    return frame + join(spear.move(x, 0, 0.1) for x in (-0.5, 0, 0.5))


def barrel():
    return lathe([(0.48, 0), (0.6, 0.45), (0.6, 0.65), (0.48, 1.15), (0, 1.1)],
                 [WOOD, DARK_IRON, WOOD, PALE_WOOD], 7)


def torch(height):
    bowl = lathe([(0.12, 0), (0.12, height), (0.48, height + 0.35), (0, height + 0.35)],
                 DARK_WOOD, 5)
    flame = lathe([(0.2, 0), (0.4, 0.25), (0.22, 0.6), (0, 1.05)], [EMBER, EMBER, LAMP], 5)
    return bowl + flame.move(y=height + 0.3)


def stone_ring(radius, count):
    return join(stone(0.5 + 0.1 * (i % 3), ROCK).move(0, 0.15, radius)
                .turn(yaw=360 * (i + 0.5) / count) for i in range(count))
