"""Hair, beards, hats and helmets, modelled about the centre of a head of radius 1.

The battle is seen from above, so this is where most of a unit's team colour has to be.
"""

from .figure import badge
from .mesh import join
from .palette import (BLOND, BONE, BRONZE, CHESTNUT, DARK_IRON, GEM, GINGER, GOLD, IRON, LAMP,
                      LEATHER, LINEN, SKIN, SNOW, STEEL, TAN, TEAM, TEAM_DARK, TEAM_MID)
from .shapes import ball, blade, cone, dome, drum, gem, lathe, rod, slab, tube
from .vectors import cos, sin


def _worn(hat):
    """Seats a hat on the brow, pushed back so that the face shows from above."""
    return hat.move(y=0.3).turn(pitch=-14)


def _nape(paint, flare=0.9, drop=0.7, opening=0.35):
    """Hair or a neck guard round the back and sides."""
    shell = lathe([(flare, -drop), (1.14, -0.2), (1.03, 0.5)], paint, 10)
    outside = shell.where(lambda x, y, z: z < opening)
    front = max(p[2] for triangle in outside.triangles for p in triangle.points)

    def tucked(point):
        """The front edge turns in to meet the cheeks, so that no gap shows."""
        x, y, z = point
        return (x * 0.84, y, z) if z > front * 0.6 else point
    return outside.warp(tucked) + outside.where(lambda x, y, z: z > -0.5).warp(tucked).inside_out()


def _rib(radius, height, width, paint):
    """A raised band over a dome, from brow to nape."""
    angles = range(0, 181, 30)
    path = [(radius * cos(a), height * sin(a)) for a in angles]
    return _sweeping_back(path, [width] * len(path), paint, 3)


def _ears(skin):
    return ball(0.22, skin, 4, 3).move(1.02, -0.15, 0.25).pair()


def _moustache(paint):
    half = tube([(0, 0), (0.3, -0.1), (0.68, 0.04)], [0.08, 0.16, 0], paint, 4)
    return half.turn(yaw=20).move(0, -0.42, 0.97).pair()


def _beard(paint, length):
    beard = lathe([(0, -length), (0.58, -length * 0.5), (0.8, 0), (0, 0.08)], paint, 6)
    return beard.scale(1, 1, 0.7).turn(pitch=-16).move(0, -0.64, 0.5) + _moustache(paint.shade(0.9))


def _feather(paint, length):
    outline = [(0, 0), (0.2, 0.45), (0.14, 0.8), (0, 1), (-0.16, 0.6)]
    return blade(outline, 0.12, paint, (0, 0.5)).scale(length)


def _sweeping_back(path, radii, paint, sides=5):
    """A tube drawn in profile, with the path's x running backwards."""
    return tube(path, radii, paint, sides).turn(yaw=90)


def _crest(inner, outer, width):
    angles = range(-30, 121, 30)
    outline = ([(outer * sin(a), outer * cos(a)) for a in angles]
               + [(inner * sin(a), inner * cos(a)) for a in (105, 45, -25)])
    return slab(outline, width, TEAM_MID, TEAM).turn(yaw=90)


def _cheek_guards(paint):
    guard = slab([(-0.3, 0.3), (-0.25, -0.5), (0.3, -0.75), (0.25, 0.3)], 0.1, paint)
    return guard.turn(yaw=108).scale(1, 1, -1).move(0.98, 0, 0.3).pair()


def miners_helmet(rank):
    hat = dome(1.08, 0.9, TEAM, 10) + _rib(1.02, 0.86, 0.17, GOLD)
    hat += lathe([(1.0, -0.02), (1.34, -0.04), (1.04, 0.16)], GOLD, 10)
    lamp = drum(0.33, 0.42, rank.trim, 6, top=LAMP).turn(pitch=85).move(0, 0.52, 0.74)
    return (_worn(hat + lamp + badge(rank, 1.05, 0.4)) + _nape(GINGER, opening=0.1)
            + _beard(GINGER, 0.8))


def wild_mane(rank):
    def spike(pitch, yaw, length):
        return cone(0.48, length, TEAM, 4).move(y=0.6).turn(pitch, yaw)
    mane = dome(1.05, 0.75, TEAM_MID, 8, 2) + spike(0, 0, 1.1) + spike(40, 0, 0.85)
    mane += join(spike(52, yaw, 1.05) for yaw in (65, 125, 180, 235, 295))
    band = lathe([(1.08, -0.02), (1.05, 0.22)], LINEN, 10)
    knuckles = join(ball(0.19, BONE, 4, 3).move(0.85, y) for y in (-0.12, 0.12)).pair()
    bone = (rod((-0.8, 0, 0), (0.8, 0, 0), 0.12, BONE, sides=4) + knuckles).turn(roll=12)
    return (_worn(mane + band + bone.move(0, 0.98, 0.42) + badge(rank, 0.25, 1.08))
            + _nape(TEAM_MID, opening=0.1) + _ears(TAN))


def crested_helmet(rank):
    helmet = dome(1.1, 0.92, BRONZE.mix(GOLD, 0.2), 10)
    helmet += lathe([(1.16, -0.04), (1.1, 0.18)], GOLD, 10)
    return (_worn(helmet + _crest(0.8, 1.6, 0.8) + badge(rank, 0.25, 1.12))
            + _nape(TEAM_MID, 1.2, 0.6) + _cheek_guards(BRONZE))


def horned_helmet(rank):
    helmet = lathe([(1.14, -0.04), (1.1, 0.24), (0.78, 0.78), (0, 1.25)], [STEEL, TEAM, TEAM], 10)
    horn = tube([(0.8, 0.4), (1.35, 0.5), (1.68, 0.9), (1.7, 1.55)], [0.3, 0.27, 0.19, 0], BONE)
    strap = tube([(1.08, 0.24), (0.77, 0.78), (0, 1.25)], [0.12, 0.11, 0.09], STEEL, 3)
    return (_worn(helmet + strap.around(2, 90) + horn.pair() + badge(rank, 0.32, 1.1))
            + _nape(IRON, 1.1, 0.9) + _beard(BLOND, 0.95))


def great_helm(rank):
    helm = lathe([(1.14, 0), (1.1, 0.5), (0.7, 0.9), (0, 1.0)], STEEL, 8)
    visor = lathe([(1.3, 0.0), (1.2, 0.42), (0.9, 0.5)],
                  lambda band, side: rank.trim if band else DARK_IRON.mix(STEEL, 0.55), 8)
    chin = lathe([(0.85, -1.0), (1.16, -0.72), (1.14, -0.46), (0.8, -0.46)], STEEL, 8)
    plume = _sweeping_back([(-0.25, 0.8), (-0.15, 1.45), (0.5, 1.7), (1.25, 1.3), (1.6, 0.4)],
                           [0.14, 0.42, 0.54, 0.42, 0], TEAM).scale(1.35, 1, 1)
    top = helm + visor.where(lambda x, y, z: z > -0.2) + plume + badge(rank, 0.3, 1.25)
    return _worn(top) + _nape(STEEL.shade(0.9), 1.08) + chin


def bandana(rank):
    cloth = dome(1.08, 0.82, lambda band, side: LINEN if side % 3 == 0 else TEAM, 12)
    cloth += lathe([(1.12, -0.03), (1.08, 0.2)], LINEN, 10)
    tails = _feather(TEAM, 1.3).turn(-100, 0, -30).move(0, 0.2, -0.95).pair()
    plume = _feather(GOLD, 1.7).turn(10, 0, -28).move(0.85, 0.15, 0.1)
    return (_worn(cloth + tails + plume + badge(rank, 0.3, 1.08))
            + _nape(CHESTNUT, opening=0.1) + _ears(SKIN))


def hood(rank):
    top = lathe([(1.17, -0.02), (1.12, 0.16), (0.9, 0.62), (0, 0.98)], [LINEN, TEAM, TEAM], 10)
    tip = _sweeping_back([(0, 0.5), (0.45, 1.1), (1.1, 1.35), (1.7, 1.0)], [0.75, 0.5, 0.26, 0],
                         [TEAM, TEAM_MID, TEAM_DARK])
    tip += ball(0.24, LINEN, 5, 3).move(0, 1.0, -1.7)
    collar = lathe([(1.12, -1.2), (0.7, -0.75)], TEAM_MID, 8)
    plume = _feather(GOLD, 1.6).turn(-20, 0, -38).move(0.9, 0.25, 0.1)
    return (_worn(top + tip + plume + badge(rank, 0.3, 1.1)) + collar
            + _nape(TEAM_MID, 0.95, 0.85, 0.5))


def kettle_hat(rank):
    profile = [(0.95, 0.05), (1.42, -0.04), (1.3, 0.06), (1.0, 0.26), (0.85, 0.8), (0, 1.05)]
    hat = lathe(profile, [IRON, IRON, STEEL, TEAM, TEAM], 10)
    spike = cone(0.26, 0.5, GOLD).move(y=0.98)
    return (_worn(hat + spike + badge(rank, 0.6, 0.95)).turn(pitch=-6) + _moustache(CHESTNUT)
            + _nape(CHESTNUT, opening=0.1))


def goggled_cap(rank):
    cap = dome(1.08, 0.85, TEAM, 8) + lathe([(1.13, 0), (1.06, 0.26)], LEATHER, 8)
    cap += _rib(1.0, 0.8, 0.13, LEATHER)
    lens = drum(0.32, 0.3, GOLD, 6, top=GEM.shade(0.9)).turn(70, 18).move(0.36, 0.3, 0.84)
    return (_worn(cap + lens.pair() + badge(rank, 0.9, 0.55)) + _nape(SNOW, 1.15, 0.4, 0.1)
            + _moustache(SNOW))


def huntress_hair(rank):
    hair = dome(1.1, 0.85, GINGER, 12)
    tail = _sweeping_back([(0.6, 0.5), (1.25, 0.85), (1.75, 0.3), (1.7, -0.6), (2.0, -1.4)],
                          [0.22, 0.4, 0.5, 0.34, 0], GINGER, 6)
    lock = tube([(0.05, 0.72), (0.62, 0.5), (0.92, -0.1), (0.86, -0.9)], [0.1, 0.26, 0.2, 0],
                GINGER)
    cap = lathe([(0.9, 0.3), (1.3, 0.42), (1.2, 0.62), (0.9, 0.55), (0.6, 1.05), (0, 1.35)],
                [TEAM_DARK, GOLD, GOLD, TEAM, TEAM], 8).scale(0.92, 1, 1.1)
    plumes = (_feather(SNOW, 1.9).turn(-35, 0, -24) + _feather(GOLD, 1.4).turn(-55, 0, -40))
    ear = cone(0.22, 0.8, SKIN, 4).turn(-15, 0, -65).move(0.9, -0.2, 0.15)
    top = hair + tail + cap + plumes.move(0.7, 0.6, 0.1) + badge(rank, 0.85, 0.95)
    return _worn(top) + _nape(GINGER, 1.0, 0.9, 0.5) + (lock.move(z=0.62) + ear).pair()


def winged_helmet(rank):
    helmet = dome(1.1, 0.95, GOLD, 12) + lathe([(1.17, -0.04), (1.1, 0.2)], SNOW, 12)
    wing = join(_feather(SNOW, length).turn(roll=-spread)
                for spread, length in ((18, 1.75), (42, 1.45), (66, 1.1)))
    top = helmet + _crest(0.8, 1.7, 0.7) + wing.turn(yaw=25).move(0.95, 0.2).pair()
    return (_worn(top + badge(rank, 0.28, 1.14)) + _nape(TEAM_MID, 1.25, 0.7)
            + _cheek_guards(GOLD))


def crown(rank):
    circlet = lathe([(1.04, 0.1), (1.18, 0.58)], GOLD, 12).two_sided()
    point = (blade([(-0.32, 0), (0.32, 0), (0, 0.6)], 0.2, GOLD, (0, 0.1))
             + gem(0.15, GEM).move(y=0.65)).turn(pitch=14).move(0, 0.5, 1.1)
    ermine = lathe([(1.0, -0.04), (1.2, 0.08), (1.05, 0.24)], SNOW, 12)
    velvet = dome(1.05, 0.85, TEAM, 10).move(y=0.35) + ball(0.2, GOLD, 5, 3).move(y=1.3)
    return (_worn(circlet + point.around(6) + ermine + velvet + badge(rank, 0.45, 1.2))
            + _nape(SNOW, 1.15, 0.8, 0.2) + _beard(SNOW, 1.1))
