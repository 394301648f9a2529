"""The big-headed body that every unit shares, its face, and the gear that evolving adds."""

import math
from dataclasses import dataclass
from typing import Optional

from .mesh import Mesh, join
from .palette import (BLUSH, BRONZE, CHESTNUT, DARK_LEATHER, GEM, GLINT, GOLD, INK, IRON, LEATHER,
                      SKIN, SNOW, STEEL, TEAM, TEAM_DARK, TEAM_MID, WHITE, Paint, paint)
from .rig import still
from .shapes import ball, blade, cone, dome, face, gem, lathe, oval, rectangle, sheet, star
from .vectors import ZERO, cos, sin

HIP_HEIGHT = 1.15
HEAD_RADIUS = 1.0
HEAD_CENTRE = 0.85  # Above the neck. Faces and headgear are modelled about this centre.
ARM_LENGTH = 1.05


@dataclass(frozen=True)
class Rank:
    """How an evolve stage shows: richer fittings, a finer edge and a bigger weapon."""

    stage: int
    trim: Paint
    edge: Paint

    @property
    def weapon_size(self):
        return 1 + 0.04 * self.stage


RANKS = (Rank(0, IRON, STEEL), Rank(1, BRONZE, STEEL), Rank(2, STEEL, STEEL),
         Rank(3, GOLD, paint(0xFFE27A)), Rank(4, GOLD, paint(0xA8FFF2)))


@dataclass(frozen=True)
class Outfit:
    skin: Paint = SKIN
    brows: Paint = CHESTNUT
    iris: Paint = INK
    frown: float = 14  # The slant of the brows, in degrees.
    chest: Paint = TEAM
    skirt: Paint = TEAM_MID
    belt: Paint = DARK_LEATHER
    sleeves: Paint = TEAM
    gloves: Optional[Paint] = None
    trousers: Paint = DARK_LEATHER
    boots: Paint = LEATHER
    girth: float = 1.0
    pauldrons: Optional[Paint] = None
    caped: bool = False


def figure(outfit, rank, headgear, parent=None, place=ZERO):
    """A dressed, empty-handed figure: a model of its own, or a rider on the model `parent`."""
    model = parent or still()
    model.add("hips", place=place)
    model.add("body", _torso(outfit, rank), "hips", (0, HIP_HEIGHT, 0))
    model.add("head", (_head(outfit) + headgear).move(y=HEAD_CENTRE), "body", (0, 1.4, 0.05))
    for side, sign in (("l", -1), ("r", 1)):
        arm = _arm(outfit, rank)
        model.add(f"arm_{side}", arm if sign > 0 else arm.mirrored(), "body",
                  (sign * 0.88 * outfit.girth, 1.15, 0))
        model.add(f"hand_{side}", ball(0.34, outfit.gloves or outfit.skin, 6, 3), f"arm_{side}",
                  (0, -ARM_LENGTH, 0), steady=True)
        model.add(f"leg_{side}", _leg(outfit), "hips", (sign * 0.42 * outfit.girth, HIP_HEIGHT, 0))
    if outfit.caped or rank.stage >= 2:
        hem = rank.trim if rank.stage >= 2 else SNOW
        model.add("cape", _cape(hem, outfit.girth), "body", (0, 1.4, -0.5 * outfit.girth))
    if rank.stage >= 4:
        model.attach("body", _wings().move(0, 0.95, -0.85 * outfit.girth))
    return model


def armed(outfit, rank, hat, right=None, left=None):
    """A figure under the headgear hat(rank), with a weapon or shield in either hand."""
    model = figure(outfit, rank, hat(rank))
    for hand, held in (("hand_r", right), ("hand_l", left)):
        if held:
            model.attach(hand, held.scale(rank.weapon_size).skylit(1.1))
    return model


def enlarge(model, factor, node="root"):
    model.rest = {**model.rest, f"{node}_size": factor}
    return model


def _torso(outfit, rank):
    profile = [(0.92, -0.28), (0.78, 0.2), (0.8, 0.45), (0.86, 1.0), (0.45, 1.5)]
    torso = lathe(profile, [outfit.skirt, outfit.belt, outfit.chest, outfit.chest])
    torso += sheet(rectangle(0.42, 0.34), GOLD).move(0, 0.16, 0.78)
    if rank.stage >= 1:
        torso += lathe([(0.97, -0.32), (0.91, -0.14)], rank.trim)
    if rank.stage >= 2:
        torso += blade(star(0.36, 0.18), 0.24, GOLD, (0, 0)).move(0, 0.88, 0.83)
    return torso.scale(outfit.girth, 1, 0.88 * outfit.girth)


def _arm(outfit, rank):
    arm = lathe([(0.23, -0.9), (0.32, -0.05), (0, 0.25)], outfit.sleeves, 6)
    if outfit.pauldrons or rank.stage >= 1:
        guard = dome(0.56, 0.48, outfit.pauldrons or rank.trim, 6, 2).scale(1 + 0.06 * rank.stage)
        if rank.stage >= 1:
            guard += lathe([(0.64, -0.1), (0.55, 0.1)], TEAM_DARK, 6).scale(1 + 0.06 * rank.stage)
            arm += lathe([(0.29, -0.85), (0.35, -0.55)], rank.trim, 6)
        if rank.stage >= 3:
            guard += cone(0.2, 0.6, rank.edge).move(y=0.38).turn(roll=-20)
        arm += guard.turn(roll=-32).move(0.06, -0.1)
    return arm


def _leg(outfit):
    leg = lathe([(0.27, -0.85), (0.36, 0.05)], outfit.trousers, 5)
    boot = lathe([(0, 0), (0.38, 0), (0.36, 0.3), (0, 0.52)], outfit.boots, 6).scale(1, 1, 1.4)
    return leg + boot.move(0, -HIP_HEIGHT, 0.14)


def _cape(hem, girth):
    rows = [(0.55, 0.0, 0.0), (0.9, -0.6, -0.36), (1.25, -1.75, -0.62), (1.32, -2.0, -0.68)]
    grid = [[(width * girth * u, y, z + 0.3 * u * u) for u in (-1, -0.5, 0, 0.5, 1)]
            for width, y, z in rows]
    return join(face([top[i], top[i + 1], low[i + 1], low[i]],
                     hem if low is grid[-1] else (TEAM, TEAM_MID)[i % 2])
                for top, low in zip(grid, grid[1:]) for i in range(4)).two_sided()


def _wings():
    feather = [(0, 0), (0.3, 0.9), (0, 1.5), (-0.24, 0.9)]
    wing = join(blade(feather, 0.2, colour, (0, 0.8)).scale(size).turn(roll=-spread)
                for spread, size, colour in ((38, 2.0, GOLD), (57, 1.75, SNOW), (78, 1.4, SNOW)))
    return wing.turn(yaw=18).move(x=0.3).pair()


def on_face(mesh, lift):
    """Wraps a sheet round the front of the head, `lift` clear of the skin."""
    def place(point):
        x, y, _ = point
        return (x, y, math.sqrt(max(0.0, (HEAD_RADIUS + lift) ** 2 - x * x - y * y)))
    return mesh.warp(place)


def _head(outfit):
    angles = (25, 55, 80, 105, 135)  # The crown is always under hair or a hat.
    skull = lathe([(HEAD_RADIUS * sin(a), -HEAD_RADIUS * cos(a)) for a in angles], outfit.skin, 10)
    eye = (on_face(sheet(oval(0.235, 0.27), WHITE).move(0.37, -0.04), 0.01)
           + on_face(sheet(oval(0.155, 0.205), outfit.iris).move(0.335, -0.05), 0.035))
    brow = sheet(rectangle(0.5, 0.13), outfit.brows).turn(roll=outfit.frown).move(0.37, 0.19)
    cheek = sheet(oval(0.15, 0.1, 6), outfit.skin.mix(BLUSH, 0.6)).move(0.6, -0.39)
    glints = join(sheet(oval(0.06, sides=4), GLINT).move(x, 0.03) for x in (-0.29, 0.38))
    smile = sheet([(-0.23, -0.5), (-0.12, -0.63), (0.12, -0.63), (0.25, -0.47), (0, -0.53)],
                  paint(0x8A2F35))
    nose = ball(0.16, outfit.skin.mix(BLUSH, 0.3), 5, 3).move(0, -0.28, 0.96)
    features = (eye + on_face(brow, 0.06) + on_face(cheek, 0.005)).pair()
    head = skull + features + on_face(glints, 0.05) + on_face(smile, 0.015) + nose
    return head.skylit(0.4)


def badge(rank, height, depth):
    """The brow jewel of the two highest stages."""
    if rank.stage < 3:
        return Mesh()
    setting = blade(star(0.42, 0.22, 4), 0.2, GOLD, (0, 0))
    jewel = gem(0.22, GEM if rank.stage >= 4 else TEAM).move(z=0.06)
    return (setting + jewel).turn(pitch=-20).move(0, height, depth)
