"""The mine, the missiles, and the small things that mark and present."""

import random

from . import nature, weapons
from .mesh import join
from .palette import DEEP_GOLD, EMBER, GLINT, GOLD, LAMP, MARBLE, ROCK, SHINING_GOLD, STONE, TEAM
from .masonry import mottled
from .rig import Clip, still
from .shapes import blade, gem, lathe, sheet, star
from .vectors import sin


def mine():
    dice = random.Random(3)
    crag = ROCK.shade(0.95)
    rocks = nature.boulder(dice, crag).scale(1.9, 2.0, 1.9) + join(
        nature.boulder(dice, crag).scale(dice.uniform(0.8, 1.1)).move(z=1.7).turn(yaw=yaw)
        for yaw in range(20, 380, 72))

    def crystal(size, lean, yaw):
        shape = lathe([(0.36, 0), (0.52, 1.3), (0, 1.9)],
                      lambda band, side: SHINING_GOLD if band and side % 2 else
                      (GOLD, DEEP_GOLD, GOLD)[side % 3], 5, False)
        return shape.scale(size).move(y=1.0).turn(lean, yaw).move(y=0.4)

    veins = crystal(1.75, 4, 0) + join(crystal(dice.uniform(1.15, 1.35), dice.uniform(36, 52), yaw)
                                      for yaw in range(56, 416, 72))
    nuggets = join(gem(dice.uniform(0.3, 0.45), GOLD).move(0, 0.2, 2.9).turn(yaw=yaw)
                   for yaw in range(5, 360, 52))
    model = still(rocks + veins + nuggets)

    spark = sheet(star(0.85, 0.16, 4), GLINT).two_sided().turn(pitch=90)
    places = ((0.3, 5.2, -0.3), (-1.8, 3.7, -1), (1.9, 3.7, 0.9), (1, 3.5, -2), (-1.2, 3.7, 1.8))
    for i, place in enumerate(places):
        model.add(f"spark_{i}", spark, place=place)

    def glitter(phase):
        pose = {}
        for i in range(len(places)):
            pose[f"spark_{i}_size"] = max(0.0, 2 * sin(360 * phase + 144 * i) - 1)
            pose[f"spark_{i}"] = (0, 30 * sin(360 * phase + 144 * i - 90), 0)
        return pose

    model.rest = glitter(0)
    model.clips["idle"] = Clip(2.0, glitter, 30)
    return model


def _hoop(inner, outer, paint):
    return lathe([(outer, 0.08), (inner, 0.08)], paint, 24)


def marker():
    model = still()
    model.add("ring", _hoop(1.65, 2.0, GLINT) + _hoop(0, 0.4, LAMP))
    pointer = blade([(0, 0), (0.6, 0.9), (0, 0.65), (-0.6, 0.9)], 0.4, LAMP, (0, 0.4))
    model.add("pointers", pointer.turn(pitch=65).move(0, 0.3, 1.0).around(4, 45))
    model.clips["idle"] = Clip(1.0, lambda phase: {"ring_size": 1 - 0.14 * sin(720 * phase),
                                                   "pointers_size": 1.1 + 0.3 * sin(720 * phase)})
    return model


def coin():
    half = lathe([(0.7, 0), (0.7, 0.11), (0.54, 0.11), (0.5, 0.06), (0, 0.06)],
                 [DEEP_GOLD, SHINING_GOLD, DEEP_GOLD, GOLD], 12).turn(pitch=90)
    model = still()
    model.add("coin", half.around(2) + blade(star(0.4, 0.19), 0.36, SHINING_GOLD, (0, 0)))
    model.clips["idle"] = Clip(1.0, lambda phase: {"coin": (0, 360 * phase, 0)}, 8)
    return model


def pedestal():
    profile = [(0, -1.2), (3.0, -1.2), (3.0, -0.85), (2.7, -0.75), (2.7, -0.35), (2.9, -0.25),
               (2.9, -0.08), (2.75, 0), (2.55, 0), (1.5, 0), (0, 0)]
    paints = [ROCK, ROCK, STONE, TEAM, DEEP_GOLD, GOLD, GOLD, GOLD, MARBLE, MARBLE.shade(0.95)]
    return still(lathe(profile, lambda band, side: mottled(paints[band], 0.025)(band, side),
                       20, smooth=False))


def _burning_boulder():
    return weapons.stone(0.95, ROCK.shade(0.75)) + gem(0.98, EMBER).turn(35, 20, 30)


BY_NAME = {
    "props/mine": mine,
    "props/marker": marker,
    "props/ring": lambda: still(_hoop(0.84, 1.0, TEAM)),
    "props/coin": coin,
    "props/pedestal": pedestal,
    "projectiles/stone": lambda: still(weapons.stone(0.48, STONE)),
    "projectiles/arrow": lambda: still(weapons.arrow(2.6, 0.09)),
    "projectiles/bolt": lambda: still(weapons.arrow(2.0, 0.12, GOLD)),
    "projectiles/boulder": lambda: still(_burning_boulder()),
    "projectiles/spear": lambda: still(weapons.spear().move(y=-1.2).turn(pitch=90).scale(1.25)),
}
