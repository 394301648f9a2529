"""The catapult, with its engineer riding beside the throwing arm."""

from . import headgear, motions, weapons
from .figure import Outfit, enlarge, figure
from .palette import (DARK_IRON, DARK_WOOD, EMBER, GOLD, LEATHER, LINEN, PALE_WOOD, ROCK, SNOW,
                      TEAM, TEAM_MID, WOOD)
from .rig import Clip, keyed, still
from .shapes import blade, box, cone, lathe, rod, star
from .vectors import sin

WHEEL_RADIUS = 0.72
ARM_X = 0.6
COCKED = (-62, 0, 0)


def catapult(rank):
    model = still(_carriage(rank))
    model.add("front_wheels", _wheels(rank), place=(0, WHEEL_RADIUS, 1.25))
    model.add("rear_wheels", _wheels(rank), place=(0, WHEEL_RADIUS, -1.25))
    model.add("beam", _beam(rank), place=(ARM_X, 1.2, 0.5))
    model.add("ammo", weapons.stone(0.66, EMBER if rank.stage >= 4 else ROCK), "beam",
              (0, 2.75, 0.45))
    outfit = Outfit(brows=SNOW, frown=-6, sleeves=LINEN, gloves=LEATHER)
    figure(outfit, rank, headgear.goggled_cap(rank), model, (-0.68, 1.05, 0.1))
    enlarge(model, 0.78, "hips")
    stance = {**motions.ONE_HANDED, "beam": COCKED, "arm_l": (-55, 0, -10), "arm_r": (-55, 0, 10)}
    return motions.animate(model, stance, attack=_launch, death=_wreck,
                           walk=lambda rest: _roll(1.3), run=lambda rest: _roll(0.9))


def _carriage(rank):
    deck = box(2.5, 0.4, 3.7, WOOD).move(y=0.65)
    frame = box(0.3, 1.9, 0.34, DARK_WOOD).move(0.55, 1.0, 0.95).pair().move(x=ARM_X)
    buffer = rod((-0.75, 2.8, 0.95), (0.75, 2.8, 0.95), 0.32, TEAM, capped=True).move(x=ARM_X)
    mantlet = (box(2.6, 1.05, 0.25, TEAM) + box(2.75, 0.2, 0.36, rank.trim).move(y=1.0)
               + blade(star(0.45, 0.2), 0.3, GOLD, (0, 0)).move(0, 0.5, 0.13))
    tailboard = box(2.6, 0.65, 0.3, TEAM_MID).move(0, 0.65, -1.85)
    carriage = deck + frame + buffer + tailboard + mantlet.turn(pitch=-18).move(0, 0.6, 2.0)
    if rank.stage >= 2:
        spike = cone(0.22, 0.8, rank.edge).turn(pitch=85)
        carriage += spike.move(0.8, 1.05, 1.9).pair()
    return carriage


def _wheels(rank):
    tyre = rank.trim if rank.stage else DARK_IRON

    def paint(band, side):
        return (DARK_WOOD, tyre, (PALE_WOOD, WOOD)[side % 2])[band]
    wheel = lathe([(0, 0), (WHEEL_RADIUS, 0), (WHEEL_RADIUS, 0.32), (0, 0.44)], paint, 8, False)
    return wheel.turn(roll=-90).move(x=1.27).pair()


def _beam(rank):
    bowl = lathe([(0, -0.25), (0.62, -0.1), (0.85, 0.42), (0.68, 0.42), (0, 0.05)],
                 [TEAM_MID, TEAM, rank.trim, TEAM_MID], 6)
    return box(0.36, 2.3, 0.32, PALE_WOOD) + bowl.turn(pitch=90).move(y=2.75)


def _roll(seconds):
    def pose_at(phase):
        turn, jolt = (360 * phase, 0, 0), sin(720 * phase)
        return dict(front_wheels=turn, rear_wheels=turn, root=(jolt, 0, 1.5 * sin(360 * phase)),
                    root_at=(0, 0.05 + 0.05 * jolt, 0), beam=(COCKED[0] + 3 * jolt, 0, 0),
                    body=(8 + 4 * jolt, 0, 0), cape=(25 + 8 * jolt, 0, 0))
    return Clip(seconds, pose_at, 16)


def _launch(rest):
    strained = dict(beam=(-80, 0, 0), body=(-14, 0, 0), arm_l=(-150, 0, -25), root=(-2, 0, 0))
    fired = dict(beam=(4, 0, 0), ammo_size=0.0, body=(16, 0, 0), arm_l=(-90, 0, -10),
                 root=(7, 0, 0), root_at=(0, 0.25, -0.2))
    return keyed(rest, {0: {}, 0.3: strained, 0.4: strained,
                        0.45: {**strained, "beam": (-45, 0, 0)}, 0.5: fired,
                        0.6: dict(fired, beam=(-14, 0, 0), root=(-3, 0, 0), hips_at=(0, 0.4, 0)),
                        0.7: dict(beam=(0, 0, 0), ammo_size=0.0),
                        0.9: dict(ammo_size=0.0), 1: {}})


def _wreck(rest):
    thrown = dict(arm_l=(0, 0, -100), arm_r=(0, 0, 100), ammo_size=0.0)
    wrecked = dict(thrown, root=(5, 12, -12), root_at=(0, -0.35, 0), beam=(-85, 30, 0),
                   front_wheels=(0, 28, 14), front_wheels_at=(0.3, 0.2, 1.0),
                   rear_wheels=(0, -20, 12), rear_wheels_at=(0, 0.2, -0.7),
                   hips=(-85, 50, 0), hips_at=(-0.3, 0.3, 0.6), head=(0, 30, 0))
    return keyed(rest, {
        0: {},
        0.3: dict(thrown, root=(-10, 6, 14), root_at=(0, 0.9, 0), beam=(-10, 0, 0),
                  hips=(-40, 20, 0), hips_at=(-0.2, 1.6, 0.2)),
        0.6: wrecked, 0.75: {**wrecked, "root_at": (0, -0.1, 0)}, 0.9: wrecked, 1: wrecked})
