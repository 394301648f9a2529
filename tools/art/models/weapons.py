"""What units carry, gripped at the origin. Hand weapons point up; shields and bows face +z."""

from .mesh import Mesh, join
from .palette import (BONE, DARK_IRON, DARK_LEATHER, DARK_WOOD, GEM, GOLD, HIDE, IRON, LEATHER,
                      LINEN, PALE_WOOD, ROCK, SHINING_GOLD, SNOW, STEEL, TEAM, TEAM_DARK, TEAM_MID,
                      WOOD)
from .shapes import (ball, blade, box, cone, dome, gem, lathe, rod, sheet, slab, star, symmetric,
                     tube)


def _haft(low, high, paint=WOOD, radius=0.13):
    return rod((0, low, 0), (0, high, 0), radius, paint)


def _jewel(rank, *place):
    return gem(0.28, GEM).move(*place) if rank.stage >= 4 else Mesh()


def pickaxe(rank):
    head = tube([(-1.25, -0.4), (-0.65, -0.04), (0, 0.06), (0.65, -0.04), (1.25, -0.4)],
                [0, 0.2, 0.3, 0.2, 0], rank.edge, 4).faceted()
    return _haft(-0.5, 2.1) + head.turn(yaw=55).move(y=1.95) + _jewel(rank, 0, 2.3, 0)


def gold_sack():
    sack = lathe([(0, -0.85), (0.8, -0.55), (0.95, 0.1), (0.7, 0.6), (0.9, 0.8)], HIDE, 6)
    nuggets = gem(0.5, SHINING_GOLD).move(0, 0.85, 0.42).around(3) + gem(0.55, GOLD).move(y=1.2)
    return sack + nuggets


def club(rank):
    wood = lathe([(0.14, -0.45), (0.2, 0.6), (0.56, 1.9), (0.46, 2.4), (0, 2.58)], WOOD, 6)
    studs = cone(0.17, 0.42, rank.edge if rank.stage >= 3 else BONE, 4).turn(pitch=90)
    club = wood.graded(0, 2) + studs.move(0, 1.95, 0.42).around(4)
    if rank.stage >= 1:
        club += lathe([(0.4, 1.15), (0.5, 1.45)], rank.trim, 6)
    return club + _jewel(rank, 0, 2.7, 0)


def sword(rank, length, width):
    outline = symmetric([(width * 0.7, 0.4), (width, length * 0.76), (0, length)])
    guard = box(width * 3.4, 0.22, 0.32, GOLD).move(y=0.28)
    return (blade(outline, 0.3, rank.edge, (0, length * 0.5)) + guard
            + gem(0.24, GOLD).move(y=-0.42) + _jewel(rank, 0, 0.45, 0.1))


def axe(rank):
    outline = [(0, -0.22), (0.55, -0.35), (0.85, -0.8), (1.2, -0.1), (1.15, 0.35), (0.9, 0.8),
               (0.5, 0.32), (0, 0.25)]
    bit = blade(outline, 0.34, rank.edge, (0.45, 0))
    head = bit.pair() if rank.stage >= 2 else bit + cone(0.2, 0.6, IRON, 4).turn(roll=90)
    return _haft(-0.55, 2.45, DARK_WOOD) + head.turn(yaw=-25).move(y=1.9) + _jewel(rank, 0, 2.6, 0)


def spear(edge=STEEL):
    head = blade(symmetric([(0.1, 0), (0.42, 0.45), (0, 1.5)]), 0.3, edge, (0, 0.45))
    tassel = lathe([(0.34, -0.6), (0.2, -0.1), (0.26, 0), (0, 0.12)], [TEAM, GOLD, GOLD], 6)
    return _haft(-1.5, 2.4, DARK_WOOD, 0.11) + (head + tassel).move(y=2.35)


def round_shield(rim, radius=0.95):
    shield = lathe([(0, 0), (radius, 0), (radius * 0.8, 0.18), (0, 0.3)],
                   [TEAM_DARK, rim, TEAM], 10).turn(pitch=90)
    emblem = blade(star(radius * 0.52, radius * 0.24), 0.3, GOLD, (0, 0)).move(z=0.27)
    return (shield + emblem.where(lambda x, y, z: z > 0.27)).move(z=0.25)


def pointed_shield(rim, width, height):
    outline = symmetric([(0, -0.55), (0.4, -0.2), (0.5, 0.33), (0, 0.45)])
    cross = symmetric([(0.06, -0.3), (0.06, 0.04), (0.28, 0.04), (0.28, 0.16), (0.06, 0.16),
                       (0.06, 0.32)])
    shield = (slab(outline, 0.18, rim) + sheet(outline, TEAM).scale(0.82).move(z=0.11)
              + sheet(cross, SNOW).move(z=0.13)
              + sheet(outline, TEAM_DARK).scale(0.82).inside_out().move(z=-0.11))
    return shield.scale(width, height, 1).move(z=0.36)


def sling(rank):
    cords = rod((0, 0, 0), (0.24, 1.3, 0), 0.06, LINEN, sides=3).pair()
    pouch = dome(0.46, 0.36, rank.trim if rank.stage else LEATHER, 6, 2).two_sided()
    return cords + pouch.move(y=1.3)


def stone(radius, paint=ROCK):
    return ball(radius, lambda band, side: paint.shade(1 - 0.08 * ((band + side) % 3)), 5, 3, False)


def bow(rank, wood, reach):
    path = [(-0.72, -1), (-0.52, -0.86), (-0.05, -0.48), (0.06, 0), (-0.05, 0.48), (-0.52, 0.86),
            (-0.72, 1)]
    tips = rank.trim if rank.stage else LINEN
    limbs = tube([(x, y * reach) for x, y in path], [0.06, 0.16, 0.21, 0.16, 0.21, 0.16, 0.06],
                 [tips, wood, wood, wood, wood, tips], 4)
    string = rod((-0.7, -reach, 0), (-0.7, reach, 0), 0.035, SNOW, sides=3)
    if rank.stage >= 3:
        fin = blade([(0, 0), (0.65, 0.55), (-0.1, 0.5)], 0.16, rank.edge, (0.1, 0.3))
        limbs += join(fin.move(y=0.3 * reach).scale(1, sign, 1) for sign in (1, -1))
    return (limbs + string).turn(yaw=-90) + _jewel(rank, 0, 0, 0.4)


def arrow(length, thickness=0.06, head=STEEL):
    """Centred, and pointing along +z."""
    half = length / 2
    vane = sheet(symmetric([(thickness * 4.5, -0.12), (thickness * 4, 0.3), (0, 0.65)]), TEAM)
    upright = (rod((0, -half, 0), (0, half - 0.4, 0), thickness, PALE_WOOD, sides=3)
               + cone(thickness * 3.2, 0.55, head, 4).move(y=half - 0.5)
               + (vane.two_sided() + vane.two_sided().turn(yaw=90)).move(y=-half))
    return upright.turn(pitch=90)


def quiver():
    case = lathe([(0, -0.7), (0.28, -0.65), (0.36, 0.6), (0, 0.55)], LEATHER, 5)
    flights = cone(0.18, 0.7, SNOW, 3).turn(pitch=180).move(0, 1.2, 0.16).two_sided().around(3)
    return (case + flights).turn(roll=-32).move(0.35, 0.85, -0.98)


def crossbow(rank, wood=WOOD, span=1.15):
    stock = box(0.32, 0.3, 2.2, wood).move(0, 0.12, 0.55)
    path = [(-span, -0.5), (-span * 0.55, -0.08), (0, 0.05), (span * 0.55, -0.08), (span, -0.5)]
    prod_paint = rank.edge if rank.stage >= 2 else IRON
    prod = tube(path, [0.08, 0.18, 0.22, 0.18, 0.08], prod_paint, 4)
    prod = prod.turn(pitch=90).move(0, 0.3, 1.45)
    string = rod((span, 0.32, 0.95), (0, 0.44, 0.2), 0.035, SNOW, sides=3).pair()
    return stock + prod + string + _jewel(rank, 0, 0.2, 1.8)


def repeater(rank):
    """A crossbow with a magazine and a fan of three barrels."""
    barrel = lathe([(0.15, 0), (0.17, 1.1), (0.27, 1.4), (0, 1.3)],
                   [DARK_IRON, GOLD, DARK_LEATHER], 6)
    fan = join(barrel.turn(90, yaw).move(0, 0.55, 0.7) for yaw in (-17, 0, 17))
    magazine = lathe([(0, -0.35), (0.45, -0.3), (0.45, 0.3), (0, 0.35)], [GOLD, TEAM_MID, GOLD])
    return crossbow(rank, DARK_WOOD, 1.3) + fan + magazine.turn(roll=90).move(0, 0.6, 0.5)
