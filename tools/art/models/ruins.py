"""What is left of a house: stumps of wall, rubble, charred beams and its fallen roof."""

import random

from .masonry import cone_roof, crossed_swords, gable_roof, plinth, stake, target
from .mesh import join
from .palette import CHAR, DARK_WOOD, EMBER, HIDE, MARBLE, PLASTER, ROCK, STONE, TEAM_DARK, WOOD
from .rig import still
from .shapes import box, dome, gem, rod, slab
from .weapons import stone

WALLS_BY_AGE = (WOOD, PLASTER, STONE, MARBLE)
FLOORS_BY_AGE = (None, HIDE, STONE, HIDE)


def ruin(kind, age):
    dice = random.Random(f"{kind} {age}")
    size = 10 if kind == "centre" else 8
    reach, wall = size * 0.37, WALLS_BY_AGE[age]
    mesh = dome(reach * 1.05, 0.9, CHAR.shade(1.5), 9, 2).faceted() + _rubble(dice, reach, wall)
    if age == 0:
        mesh += _burnt_stakes(dice, reach)
    else:
        mesh += plinth(size, FLOORS_BY_AGE[age].shade(0.9)) + _broken_walls(dice, reach, wall)
    return still((mesh + _remains(kind, wall)).graded(0, 2.2, 0.8))


def _burnt_stakes(dice, reach):
    return join(stake(dice.uniform(0.4, 2.2), dice.choice((CHAR, DARK_WOOD, WOOD)))
                .turn(dice.uniform(-8, 25)).move(z=reach).turn(yaw=angle)
                for angle in range(0, 360, 15) if dice.random() < 0.75)


def _broken_walls(dice, reach, paint):
    """Walls stand longest at their corners."""
    blocks, length = [], reach / 3
    for side in range(4):
        for column in range(6):
            courses = round(abs(column - 2.8) * dice.uniform(0.5, 1.7))
            blocks += [box(length - 0.06, 0.72, 0.85, paint.shade(dice.uniform(0.72, 0.98)))
                       .turn(yaw=dice.uniform(-5, 5))
                       .move((column - 2.3) * length, 0.3 + 0.74 * row, reach).turn(yaw=90 * side)
                       for row in range(courses)]
    return join(blocks)


def _rubble(dice, reach, paint):
    def spot(height, spread=1.0):
        return (dice.uniform(-reach, reach) * spread, height, dice.uniform(-reach, reach) * spread)
    stones = join(stone(dice.uniform(0.35, 0.8), dice.choice((paint.shade(0.85), ROCK)))
                  .turn(dice.uniform(0, 90)).move(*spot(0.55, 1.15)) for _ in range(16))
    beams = join(rod(spot(0.4), spot(dice.uniform(1, 2.8), 0.7), 0.24,
                     dice.choice((CHAR, DARK_WOOD)), sides=4, capped=True) for _ in range(5))
    return stones + beams + join(gem(0.26, EMBER).move(*spot(0.85, 0.6)) for _ in range(7))


def _remains(kind, wall):
    """The pieces by which the house and its team can still be told."""
    rag = slab([(0, 0), (1.3, -0.5), (0.8, -0.7), (1.1, -1.2), (0, -1.0)], 0.08, TEAM_DARK)
    flag = (rod((0, 0, 0), (0, 3.8, 0), 0.1, CHAR) + rag.move(y=3.7)).turn(roll=-18).move(1.2, 0, 1)
    if kind == "barracks":
        roof = gable_roof(2.6, 2.4, 1.1, CHAR, CHAR, TEAM_DARK)
        flag += crossed_swords().scale(0.8).turn(-70, 150).move(1.4, 1.2, -1.4)
    else:
        roof = cone_roof(2.2 if kind == "centre" else 1.7, 2.4, TEAM_DARK, 7, wall)
    if kind == "range":
        flag += target(1).turn(-70, 150).move(1.4, 1.1, -1.4)
    return flag + roof.turn(18, 25, 22).move(-1.0, 1.0, 0.2)
