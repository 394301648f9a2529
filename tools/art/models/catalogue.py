"""Every model, under the name by which the game loads it."""

from . import catapult, field, heroes, houses, props, ruins, soldiers
from .figure import RANKS

UNITS = {
    "miner": soldiers.miner,
    "melee_1": soldiers.clubman,
    "melee_2": soldiers.swordsman,
    "melee_3": soldiers.raider,
    "melee_4": soldiers.knight,
    "archer_1": soldiers.slinger,
    "archer_2": soldiers.bowman,
    "archer_3": soldiers.crossbowman,
    "archer_4": catapult.catapult,
    "hero_1": heroes.huntress,
    "hero_2": heroes.champion,
    "hero_3": heroes.king,
}


def everything():
    """Yields (name, model) pairs."""
    for unit, build in UNITS.items():
        for rank in RANKS:
            yield f"units/{unit}_{rank.stage}", build(rank)
    for kind, ages in houses.BY_KIND.items():
        for age, build in enumerate(ages):
            yield f"houses/{kind}_{age}", build()
            yield f"houses/{kind}_{age}_ruin", ruins.ruin(kind, age)
    for name, build in props.BY_NAME.items():
        yield name, build()
    yield "field/ground", field.ground()
    yield "field/river", field.river()
